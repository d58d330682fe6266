// Stored integers come from outside the program: a profile holding the largest, the smallest,
// a huge or a negative value in a balance, a counter, a level count or the weapon slot still
// plays a mission level and the road through the real program. In the sanitizer build an
// overflow aborts the program, which fails these runs.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/FpsProgram.h"
#include "content/WeaponList.h"

namespace {

constexpr int kValues[] = {INT_MAX, INT_MIN, INT_MAX - 100, -5};

struct ExtremeKey {
    const char* key;
    bool roadFindsALevel;  // with the value negative, the road still finds an open level
    const char* logged;    // a line the runs log about the value, if any
};

void PrintTo(const ExtremeKey& extreme, std::ostream* out) { *out << extreme.key; }

class ExtremeProfile : public FpsProgram, public ::testing::WithParamInterface<ExtremeKey> {
protected:
    // A profile with mode 1 opened at level 1 and `key` holding `value`.
    std::string Holding(const std::string& key, int value) {
        const std::string profile = "p" + std::to_string(++profiles_) + ".db";
        const std::vector<std::string> sets{"UnlockedLevelsM1 int 1", "CurrentLevelM1 int 1",
                                            key + " int " + std::to_string(value)};
        for (const std::string& set : sets) {
            EXPECT_EQ(Fps("profile set " + set, profile).status, 0) << set;
        }
        return profile;
    }

    static bool Logged(const Played& run, const char* text) {
        for (const auto& line : run.Events("log")) {
            if (line.at("line").get<std::string>().find(text) != std::string::npos) return true;
        }
        return false;
    }

    int profiles_ = 0;
};

TEST_P(ExtremeProfile, ALevelAndTheRoadPlayToTheirEnd) {
    const ExtremeKey& extreme = GetParam();
    for (const int value : kValues) {
        const std::string label = std::string(extreme.key) + " = " + std::to_string(value);
        const std::string levelProfile = Holding(extreme.key, value);
        const Played level = Fps("autoplay --mode 1 --level 1 --seed 3 --json", levelProfile);
        EXPECT_EQ(level.status, 0) << label << '\n' << level.out;
        if (extreme.logged != nullptr) {
            EXPECT_TRUE(Logged(level, extreme.logged)) << label;
        }
        // A positive value does not wrap to a negative one, whatever the level paid or counted.
        const std::string after = Fps("profile get " + std::string(extreme.key), levelProfile).out;
        if (value > 0) {
            EXPECT_FALSE(after.starts_with("-")) << label << " became " << after;
        }

        const Played road = Fps("autoplay --road --levels 1 --seed 3 --json", Holding(extreme.key, value));
        const bool opens = value > 0 || extreme.roadFindsALevel;
        EXPECT_EQ(road.status, opens ? 0 : 1) << label << '\n' << road.out;
        ASSERT_FALSE(road.lines.empty()) << label;
        EXPECT_EQ(road.Summary().value("result", std::string()),
                  opens ? "complete" : "stuck: level selection shows no open level of mode 1")
            << label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredIntegers, ExtremeProfile,
    ::testing::Values(ExtremeKey{"TotalGold", true, nullptr}, ExtremeKey{"TotalGems", true, nullptr},
                      ExtremeKey{"AchievementPoints", true, nullptr}, ExtremeKey{"TotalGranades", true, nullptr},
                      ExtremeKey{"TotalMedikits", true, nullptr}, ExtremeKey{"Chlng_clearlevel", true, nullptr},
                      ExtremeKey{"Chlng_killenemy", true, nullptr}, ExtremeKey{"Chlng_headshot", true, nullptr},
                      ExtremeKey{"Chlng_gunbuy", true, nullptr}, ExtremeKey{"UnlockedLevelsM1", false, nullptr},
                      ExtremeKey{"CurrentLevelM1", true, nullptr},
                      ExtremeKey{"PrimaryWeaponIndex", true, "names no weapon slot"}),
    [](const auto& info) { return std::string(info.param.key); });

// The road's purchase from a balance near the largest pays the price to the unit.
TEST_F(ExtremeProfile, APurchaseFromAHugeBalancePaysThePriceExactly) {
    const Played road = Fps("autoplay --road --levels 1 --seed 3 --json", Holding("TotalGold", INT_MAX - 100));
    const auto weapons = WeaponList::Elements();
    const std::vector<nlohmann::json> gold = road.Events("gold");
    ASSERT_FALSE(gold.empty()) << road.out;
    EXPECT_EQ(gold.front()["before"].get<std::int64_t>() - gold.front()["after"].get<std::int64_t>(),
              static_cast<std::int64_t>(weapons[1]._PriceGold));
}

using StuckRoad = FpsProgram;

// A road with no level it can open ends at once with a failure, never by its time limit.
TEST_F(StuckRoad, EndsAtOnceWithExitOne) {
    struct Case {
        const char* name;
        const char* setup;  // a `profile set` made first, if any
        const char* road;
        const char* result;
    };
    const std::vector<Case> cases{
        {"a level pointer and no unlocked count", "CurrentLevelM1 int 1", "--road --levels 1",
         "stuck: level selection shows no open level of mode 1"},
        {"a closed mode", nullptr, "--road --mode 3 --levels 1", "stuck: mode 3 is closed: its covers are shown"},
    };
    int profile = 0;
    for (const Case& stuck : cases) {
        const std::string file = "s" + std::to_string(++profile) + ".db";
        if (stuck.setup != nullptr) {
            ASSERT_EQ(Fps(std::string("profile set ") + stuck.setup, file).status, 0);
        }
        const Played run = Fps(std::string("autoplay ") + stuck.road + " --seed 3 --json --max-seconds 600", file);
        EXPECT_EQ(run.status, 1) << stuck.name << '\n' << run.out;
        ASSERT_FALSE(run.lines.empty()) << stuck.name;
        EXPECT_EQ(run.Summary().value("result", std::string()), stuck.result) << stuck.name;
        EXPECT_TRUE(run.Events("timeout").empty()) << stuck.name;
        EXPECT_LT(run.lines[run.lines.size() - 2].at("time").get<double>(), 60.0) << stuck.name << ": not at once";
    }
}

}  // namespace
