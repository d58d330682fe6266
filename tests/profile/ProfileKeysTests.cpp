#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/ProfileKeys.h"

namespace {

struct KeyCase {
    std::string key;
    std::string stored;
};

TEST(ProfileKeys, ComposedKeysJoinThePrefixAndTheUnpaddedNumber) {
    const std::vector<KeyCase> cases{
        {Keys::PlayerLock(0), "PlayerLock0"},
        {Keys::PlayerLock(3), "PlayerLock3"},
        {Keys::PrimaryWeapon(10), "PrimaryWeapon10"},
        {Keys::SecondaryWeapon(7), "SecondaryWeapon7"},
        {Keys::UnlockedLevelsM(1), "UnlockedLevelsM1"},
        {Keys::CurrentLevelM(5), "CurrentLevelM5"},
        {Keys::Chlng(9), "Chlng_9"},
        {Keys::Chlng(23), "Chlng_23"},
        {Keys::Chlng_Collected(12), "Chlng_Collected_12"},
        {Keys::Chlng_Collected(105), "Chlng_Collected_105"},
    };
    for (const auto& [key, stored] : cases) {
        EXPECT_EQ(key, stored);
    }
}

// Existing profiles hold these exact names; "correcting" one would lose the player's value.
TEST(ProfileKeys, KeepTheStoredSpellings) {
    EXPECT_EQ(Keys::TotalGranades, "TotalGranades");
    EXPECT_EQ(Keys::TotalMedikits, "TotalMedikits");
    EXPECT_EQ(Keys::FirsrtTimePistolPrimary, "FirsrtTimePistolPrimary");
    EXPECT_EQ(Keys::GameType, "Game Type");
}

}  // namespace
