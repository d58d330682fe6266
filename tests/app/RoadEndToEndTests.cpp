// The bot playing the game from its main menu through the real fps program: a fresh profile
// through the store, two levels and the challenges, a second run going on from the stored
// progress, and the same transcript for the same seed.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/FpsProgram.h"
#include "content/ChallengeList.h"
#include "content/WeaponList.h"

namespace {

using RoadEndToEnd = FpsProgram;

int Total(const Played& run, const std::string& event, const std::string& key) {
    int total = 0;
    for (const auto& line : run.Events(event)) {
        if (line.value("key", "") == key) total += line["after"].get<int>() - line["before"].get<int>();
    }
    return total;
}

TEST_F(RoadEndToEnd, AFreshProfileBuysAWeaponClearsTwoLevelsCollectsItsChallengesAndExits) {
    const Played run = Fps("autoplay --road --levels 2 --seed 1 --json", "a.db");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_FALSE(run.lines.empty());
    const nlohmann::json& summary = run.Summary();
    ASSERT_EQ(summary["result"], "complete") << run.out;
    EXPECT_EQ(summary["levels"]["cleared"], 2);

    EXPECT_EQ(run.Names("scene", "text"),
              (std::vector<std::string>{
                  "scene loaded: MainMenu (mode 0, level 0)", "scene loaded: DreamLand (mode 1, level 1)",
                  "scene loaded: DreamLand (mode 1, level 2)", "scene loaded: MainMenu (mode 0, level 0)"}));
    const std::vector<std::string> screens = run.Names("screen", "screen");
    for (const char* screen :
         {"MainMenu", "Inventory", "ModeSelectionMenu", "LevelSelection", "LevelCLearMenu", "ChallengePanel"}) {
        EXPECT_NE(std::find(screens.begin(), screens.end(), screen), screens.end()) << screen;
    }

    // The one weapon the starting gold covers, bought and equipped.
    const auto weapons = WeaponList::Elements();
    const std::vector<std::string> events = run.Names("analytics", "name");
    EXPECT_NE(std::find(events.begin(), events.end(), "GunPurchased " + weapons[1]._Name), events.end());
    EXPECT_EQ(summary["PrimaryWeaponIndex"]["after"], 3);
    EXPECT_EQ(run.Names("equip", "text"), std::vector<std::string>{"equipped PrimaryWeaponIndex 2 -> 3"})
        << "the equip button pressed, not the first start's default";
    EXPECT_EQ(summary["weaponsOwned"], (std::vector<std::string>{weapons[0]._Name, weapons[1]._Name}));

    // Every achieved challenge collected, the purchase's among them.
    const auto achieved = summary["challengesAchieved"].get<std::vector<int>>();
    EXPECT_EQ(summary["challengesCollected"].get<std::vector<int>>(), achieved);
    EXPECT_NE(std::find(achieved.begin(), achieved.end(), 6), achieved.end());
    int collectedGold = 0;
    int collectedPoints = 0;
    for (int n : achieved) {
        collectedGold += ChallengeList::Challenges()[static_cast<std::size_t>(n)].goldReward;
        collectedPoints += ChallengeList::Challenges()[static_cast<std::size_t>(n)].achievementPoint;
    }
    EXPECT_EQ(summary["AchievementPoints"]["after"], collectedPoints);

    // Gold: the first-start 1000, less the price, plus each clear's reward, the coins' gold and the
    // collections.
    int rewards = 0;
    const auto paid = run.Events("reward");
    ASSERT_EQ(paid.size(), 2u) << run.out;
    for (const auto& reward : paid) rewards += reward["reward"]["total"].get<int>();
    int coinGold = 0;
    for (const auto& coin : run.Events("coin")) coinGold += coin["paid"].get<int>();
    const int gold = 1000 - static_cast<int>(weapons[1]._PriceGold) + rewards + coinGold + collectedGold;
    EXPECT_EQ(summary["TotalGold"]["after"], gold);
    EXPECT_EQ(Total(run, "collect", "Chlng_Collected_6"), 1);
    EXPECT_EQ(Fps("profile get TotalGold", "a.db").out, std::to_string(gold) + "\n");

    EXPECT_EQ(summary["UnlockedLevelsM1"]["after"], 3);
    EXPECT_EQ(summary["CurrentLevelM1"]["after"], 3);
    for (int mode = 2; mode <= 5; ++mode) EXPECT_EQ(summary["UnlockedLevelsM" + std::to_string(mode)]["after"], 1);
    EXPECT_EQ(Fps("profile get Chlng_6", "a.db").out, "1\n");
    EXPECT_EQ(Fps("profile get Chlng_Collected_6", "a.db").out, "1\n");

    // A second run goes on where the first stopped.
    const Played next = Fps("autoplay --road --levels 1 --seed 1 --json", "a.db");
    ASSERT_EQ(next.status, 0) << next.out;
    const auto loads = next.Names("scene", "text");
    ASSERT_GE(loads.size(), 2u) << next.out;
    EXPECT_EQ(loads[1], "scene loaded: DreamLand (mode 1, level 3)");
    EXPECT_EQ(next.Summary()["TotalGold"]["before"], gold);
}

// An idle bot dies in every level: each is played again once, then counted and left through the
// menu, and the road goes on to the next from the main menu.
TEST_F(RoadEndToEnd, AFailedLevelIsRestartedOnceThenTheRoadGoesOnThroughTheMenus) {
    const Played run = Fps("autoplay --road --levels 2 --idle --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json& summary = run.Summary();
    EXPECT_EQ(summary["result"], "complete");
    EXPECT_EQ(summary["levels"]["failed"], 2);
    const std::string menu = "scene loaded: MainMenu (mode 0, level 0)";
    const std::string level = "scene loaded: DreamLand (mode 1, level 1)";
    EXPECT_EQ(run.Names("scene", "text"), (std::vector<std::string>{menu, level, level, menu, level, level, menu}));
    EXPECT_EQ(run.Events("reward").size(), 4u);
}

TEST_F(RoadEndToEnd, TheSameSeedGivesTheSameTranscript) {
    const Played first = Fps("autoplay --road --levels 1 --seed 5", "a.db");
    const Played second = Fps("autoplay --road --levels 1 --seed 5", "b.db");
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("result complete"), std::string::npos) << first.out;
    EXPECT_EQ(first.out, second.out);
}

}  // namespace
