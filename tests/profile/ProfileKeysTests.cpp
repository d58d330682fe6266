/*
 * Checks that the keys built by ProfileKeys find the values in a stored profile from an older
 * game. The test pairs keys with the integers expected under them, reads them straight from the
 * profile's store with a sentinel as the default, and then checks one float and one string in the
 * same way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "profile/ProfileKeys.h"
#include "support/OlderProfile.h"

namespace {

// Owns its key as a string because some keys are constants and others are built from a number by a
// function.
struct StoredInt {
    std::string key;
    int value;
};

// A misspelt constant, a changed prefix or a padded number reads the sentinel instead of the
// value the player saved; so does a key read as another type than the one stored.
TEST(ProfileKeys, TheCatalogueReadsEveryValueAnOlderGameStored) {
    // Zero and -1 are both real stored values in the list below, so neither could serve as the
    // mark of a missing key.
    constexpr int kMissing = INT_MIN;
    const test::OlderProfile profile;
    const engine::PreferenceStore& stored = profile.store();
    // Numbered keys are sampled at both ends, such as PlayerLock 0 and 15, so that one-digit and
    // two-digit forms are both tried.
    const std::vector<StoredInt> ints{
        {std::string(Keys::TotalGold), 890},
        {std::string(Keys::TotalGems), 35},
        {std::string(Keys::TotalGrenades), 1},
        {std::string(Keys::TotalMedkits), 2},
        {std::string(Keys::TotalCash), 300},
        {std::string(Keys::AchievementPoints), 5},
        {Keys::PlayerLock(0), 1},
        {Keys::PlayerLock(1), 1},
        {Keys::PlayerLock(2), 0},
        {Keys::PlayerLock(15), 0},
        {Keys::PrimaryWeapon(0), 1},
        {Keys::PrimaryWeapon(1), 0},
        {Keys::PrimaryWeapon(16), 0},
        {std::string(Keys::PrimaryWeaponIndex), 3},
        {std::string(Keys::SecondaryWeaponIndex), -1},
        {std::string(Keys::SelectedPlayer), 0},
        {std::string(Keys::FirstTimePistolPrimary), 1},
        {std::string(Keys::FirstGrenade), 1},
        {Keys::UnlockedLevelsM(1), 3},
        {Keys::CurrentLevelM(1), 3},
        {Keys::UnlockedLevelsM(5), 1},
        {Keys::CurrentLevelM(5), 1},
        {std::string(Keys::UnlockedLevels), 1},
        {std::string(Keys::lastSelectedLevel), 0},
        {std::string(Keys::HighlighterLevelNumber), 1},
        {Keys::Chlng(6), 1},
        {Keys::Chlng_Collected(6), 1},
        {std::string(Keys::Chlng_clearlevel), 2},
        {std::string(Keys::Chlng_killenemy), 12},
        {std::string(Keys::Chlng_gunbuy), 0},
        {std::string(Keys::Chlng_headshot), 4},
        {std::string(Keys::Chlng_usemedkit), 1},
        {std::string(Keys::Chlng_watchads), 1},
        {std::string(Keys::headshot), 0},
        {std::string(Keys::AimAssist), 1},
        {std::string(Keys::AutoShoot), 0},
    };
    for (const auto& [key, value] : ints) EXPECT_EQ(stored.GetInt(key, kMissing), value) << key;
    // The default lies far from 3.5, so a missing key cannot pass as the saved sensitivity.
    EXPECT_FLOAT_EQ(stored.GetFloat(Keys::sensitivityValue, -1.0f), 3.5f);
    EXPECT_EQ(stored.GetString(Keys::inputname, "missing"), "Ranger");
}

}  // namespace
