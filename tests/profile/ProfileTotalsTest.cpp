#include "profile/ProfileTotals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/log/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A stored total comes from outside and may hold anything; a sum stops at the int range.
TEST(ProfileTotals, ASumStopsAtTheRangeOfAStoredIntegerInsteadOfWrapping) {
    struct Case {
        int stored;
        std::int64_t amount;
        int sum;
    };
    const Case cases[] = {
        {1000, 200, 1200},
        {2147483600, 93, kMax},
        {kMax, 1, kMax},
        {kMin, -1, kMin},
        {-50, 30, -20},
        {0, std::numeric_limits<std::int64_t>::max(), kMax},
        {kMax, std::numeric_limits<std::int64_t>::min(), kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileTotals::SaturatingSum(c.stored, c.amount), c.sum) << c.stored << " + " << c.amount;
    }
}

TEST(ProfileTotals, AddWritesTheSaturatedSumAndReadsAMissingKeyAsZero) {
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    ProfileTotals::Add("TotalCash", 300);
    EXPECT_EQ(engine::Prefs().GetInt("TotalCash"), 300);
    engine::Prefs().SetInt("TotalGold", 2147483600);
    ProfileTotals::Add("TotalGold", 200);
    EXPECT_EQ(engine::Prefs().GetInt("TotalGold"), kMax);
}

// A level count below zero is damage: it reads as missing, and the log says so; any other count
// reads as stored.
TEST(ProfileTotals, ANegativeLevelCountReadsAsMissingWithALogLine) {
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    const engine::LogCapture log;
    const struct {
        int stored;
        int read;
    } cases[] = {{kMin, 0}, {-7, 0}, {0, 0}, {1, 1}, {24, 24}, {kMax, kMax}};
    for (const auto& c : cases) {
        engine::Prefs().SetInt("UnlockedLevelsM1", c.stored);
        EXPECT_EQ(ProfileTotals::LevelCount("UnlockedLevelsM1"), c.read) << c.stored;
    }
    EXPECT_EQ(ProfileTotals::LevelCount("CurrentLevelM2"), 0) << "a missing count";
    EXPECT_EQ(log.Count("is no level count"), 2);
}

}  // namespace
