// The bot playing whole levels through the real fps program, as a player's shell starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FpsProgram.h"

namespace {

using AutoplayEndToEnd = FpsProgram;

TEST_F(AutoplayEndToEnd, AClearedFirstLevelPaysItsRewardUnlocksTheNextAndLogsTheLevel) {
    const Played run = Fps("autoplay --mode 1 --level 1 --seed 1 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_FALSE(run.lines.empty());
    const nlohmann::json& summary = run.Summary();
    ASSERT_EQ(summary["result"], "clear") << run.out;
    const nlohmann::json& reward = summary["reward"];
    const int kills = summary["kills"];
    EXPECT_EQ(kills, 6);
    EXPECT_EQ(reward["mission"], 30);
    EXPECT_EQ(reward["kills"], 25 * kills);
    const int total = 30 + 25 * kills + reward["coins"].get<int>() + reward["headshots"].get<int>();
    EXPECT_EQ(reward["total"], total);
    // The coin part is what the coins taken in the transcript scored.
    int coinScore = 0;
    int coinGold = 0;
    for (const auto& coin : run.Events("coin")) {
        coinScore += coin["score"].get<int>();
        coinGold += coin["paid"].get<int>();
    }
    EXPECT_GT(coinScore, 0) << run.out;
    EXPECT_EQ(reward["coins"], coinScore);
    // A fresh profile: the first-start gold, each coin's gold when taken, then exactly the reward.
    EXPECT_EQ(summary["gold"]["before"], 1000);
    EXPECT_EQ(summary["gold"]["after"], 1000 + coinGold + total);
    EXPECT_EQ(Fps("profile get TotalGold").out, std::to_string(1000 + coinGold + total) + "\n");
    for (const char* key : {"UnlockedLevelsM1", "CurrentLevelM1"}) {
        EXPECT_EQ(summary[key]["after"].get<int>(), summary[key]["before"].get<int>() + 1) << key;
    }
    EXPECT_EQ(Fps("profile get PrimaryWeaponIndex").out, "2\n");

    const auto events = run.Names("analytics", "name");
    ASSERT_EQ(events.size(), 3u) << run.out;
    EXPECT_EQ(events[0], "ModeNum_1_LevelStarted_0");
    EXPECT_TRUE(events[1].starts_with("FPS")) << events[1];
    EXPECT_EQ(events[2], "Level_Clear__ModeNum_1_LevelNum_0");
    // Head hits pop up over the level; the clear screen is the last screen.
    const auto screens = run.Names("screen", "screen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back(), "LevelCLearMenu");
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "LevelCLearMenu"), 1);
    // Each soldier has one number, in the text and in the JSON field.
    const auto placed = run.Events("placed");
    EXPECT_EQ(placed.size(), 6u);
    for (std::size_t n = 0; n < placed.size(); ++n) {
        EXPECT_EQ(placed[n].value("soldier", 0u), n + 1);
        EXPECT_TRUE(placed[n]["text"].get<std::string>().starts_with("soldier " + std::to_string(n + 1) + " placed"))
            << placed[n].dump();
    }
}

TEST_F(AutoplayEndToEnd, TheClearRewardPaysTheHeadshotsOfTheTranscript) {
    const Played run = Fps("autoplay --mode 1 --level 1 --seed 1 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_EQ(run.Summary()["result"], "clear") << run.out;
    const auto headshots = run.Events("headshot");
    ASSERT_FALSE(headshots.empty()) << "the bot aims at heads";
    int score = 0;
    for (const auto& line : headshots) {
        EXPECT_EQ(line["headshotScore"].get<int>(), score + 10) << line.dump();
        score = line["headshotScore"].get<int>();
    }
    EXPECT_EQ(run.Summary()["reward"]["headshots"], score);
    // The sixth head hit completes the first headshot challenge.
    const auto achieved = run.Names("challenge", "key");
    EXPECT_EQ(std::count(achieved.begin(), achieved.end(), "Chlng_1"), headshots.size() >= 6 ? 1 : 0);
}

// A headshot's slow motion starts and ends; the bot raises its sights at range, and the look
// sensitivity starts at 3.0 and drops to the held weapon's share of it while aiming.
TEST_F(AutoplayEndToEnd, TheTranscriptShowsBulletTimeTheSightsAndTheSensitivity) {
    const Played run = Fps("autoplay --mode 1 --level 5 --seed 7 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto bulletTime = run.Events("bullettime");
    ASSERT_GE(bulletTime.size(), 2u) << run.out;
    for (std::size_t i = 0; i < bulletTime.size(); ++i) EXPECT_EQ(bulletTime[i]["on"], i % 2 == 0) << i;
    const auto zoom = run.Events("zoom");
    ASSERT_FALSE(zoom.empty()) << run.out;
    EXPECT_EQ(zoom.front()["zoomed"], true);
    const auto sensitivity = run.Events("look");
    ASSERT_GE(sensitivity.size(), 2u) << run.out;
    EXPECT_FLOAT_EQ(sensitivity[0]["sensitivity"].get<float>(), 3.0f);
    EXPECT_LT(sensitivity[1]["sensitivity"].get<float>(), 3.0f);
    EXPECT_EQ(sensitivity[1]["time"], zoom.front()["time"]);
}

// Level 20's barrel goes off beside a soldier and a member of the tactical squad: both take it.
TEST_F(AutoplayEndToEnd, ABarrelBlastDamagesATacticalSquadMemberBesideIt) {
    const Played run = Fps("autoplay --mode 2 --level 20 --seed 5 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> hit;
    for (const auto& blast : run.Events("blast")) {
        for (const auto& target : blast["hits"]) {
            if (target["damage"].get<float>() > 0.0f) hit.push_back(target["name"].get<std::string>());
        }
    }
    EXPECT_TRUE(std::ranges::any_of(hit, [](const std::string& name) { return name.starts_with("Tactical Enemy"); }))
        << run.out;
    EXPECT_TRUE(std::ranges::any_of(hit, [](const std::string& name) { return name == "Enemy Soldier"; })) << run.out;
}

TEST_F(AutoplayEndToEnd, AnIdleBotDiesAndIsPaidTheConsolationReward) {
    const Played run = Fps("autoplay --mode 1 --level 2 --idle --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json& summary = run.Summary();
    ASSERT_EQ(summary["result"], "fail") << run.out;
    const int kills = summary["kills"];
    EXPECT_EQ(summary["reward"]["total"], 15 * 2 + 12 * kills);
    EXPECT_EQ(summary["gold"]["after"].get<int>() - summary["gold"]["before"].get<int>(), 15 * 2 + 12 * kills);
    EXPECT_EQ(summary["UnlockedLevelsM1"]["after"], summary["UnlockedLevelsM1"]["before"]);
    EXPECT_EQ(run.Names("screen", "screen"), std::vector<std::string>{"LevelFailMenu"});
}

TEST_F(AutoplayEndToEnd, TheSameSeedGivesTheSameTranscript) {
    const Played first = Fps("autoplay --mode 2 --level 5 --seed 7", "a.db");
    const Played second = Fps("autoplay --mode 2 --level 5 --seed 7", "b.db");
    EXPECT_EQ(first.status, 0);
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
}

TEST_F(AutoplayEndToEnd, TheLastLevelOfTheThirdModeClears) {
    const Played run = Fps("autoplay --mode 3 --level 24 --json");
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.Summary()["result"], "clear") << run.out;
    EXPECT_GE(run.Summary()["kills"], 20) << "the quota; a tactical squad's kills may pass it";
}

// The opening cutscene of levels 1 and 3: skipped with its button it hands back at once, watched
// it hands back when its animation ends; level 3 hands the player to the mounted gun, and both
// paths go on to clear the level.
TEST_F(AutoplayEndToEnd, TheOpeningCutsceneIsSkippedOrWatchedAndHandsBackToTheRightWeapon) {
    struct Case {
        int level;
        const char* watch;
        bool mounted;
    };
    double skippedAt = 0.0;
    for (const Case c : {Case{1, "", false}, Case{1, " --watch-cutscenes", false}, Case{3, "", true}}) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.watch);
        const Played run = Fps("autoplay --mode 1 --level " + std::to_string(c.level) + c.watch + " --json",
                               "cutscene" + std::to_string(c.level) + ".db");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto cutscene = run.Events("cutscene");
        ASSERT_EQ(cutscene.size(), 2u) << run.out;
        EXPECT_EQ(cutscene[0]["text"], "cutscene started");
        EXPECT_EQ(cutscene[1]["mounted"], c.mounted);
        const double handedBack = cutscene[1]["time"].get<double>();
        const bool watched = *c.watch != '\0';
        if (c.level == 1 && !watched) skippedAt = handedBack;
        if (watched) {
            EXPECT_GT(handedBack, skippedAt + 2.0) << "watched to the end of its animation";
        }
        EXPECT_EQ(run.Summary()["result"], "clear");
    }
}

// The bot stays on level 3's mounted gun to the end, and so never pauses: a screen hiding the
// gun's HUD, the clear screen or an idle player's fail screen, is no unmount.
TEST_F(AutoplayEndToEnd, TheMountedGunIsNeverLeftByAnEndScreen) {
    for (const char* bot : {"", " --idle"}) {
        SCOPED_TRACE(bot);
        const Played run = Fps(std::string("autoplay --mode 1 --level 3 --json") + bot, ":memory:");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.Summary()["result"], *bot == '\0' ? "clear" : "fail");
        const auto lines = run.Names("mounted", "text");
        ASSERT_FALSE(lines.empty()) << run.out;
        EXPECT_EQ(lines[0], "mounted gun: mounted");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "mounted gun: unmounted"), 0) << run.out;
        const auto screens = run.Names("screen", "screen");
        EXPECT_EQ(std::count(screens.begin(), screens.end(), "LevelPauseMenu"), 0)
            << "the gun's HUD has no pause button, as the README says";
    }
}

// Each popup is one line when it is made: two challenges a kill completes, with the headshot's
// popup between them, are three lines of that frame.
TEST_F(AutoplayEndToEnd, EveryPopupIsOneLineWhenItIsMadeEvenSeveralInOneFrame) {
    ASSERT_EQ(Fps("profile set Chlng_killenemy int 14").status, 0);
    ASSERT_EQ(Fps("profile set Chlng_headshot int 5").status, 0);
    const Played run = Fps("autoplay --mode 1 --level 1 --seed 1 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto firstKill = run.Events("kill").at(0)["time"];
    std::vector<std::string> popups;
    for (const auto& line : run.Events("screen")) {
        if (line["time"] == firstKill) popups.push_back(line["screen"]);
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"ChallangeCompleted", "HeadShot", "ChallangeCompleted"})) << run.out;
    EXPECT_EQ(run.Names("challenge", "key"), (std::vector<std::string>{"Chlng_1", "Chlng_2"}));
}

// Levels whose bot pauses while walking or aiming: the near-frozen pause once shortened the
// physics step so far that the player was thrown into the sky on resuming.
TEST_F(AutoplayEndToEnd, LevelsPausedMidFightStillClear) {
    for (const char* level : {"--mode 2 --level 1", "--mode 3 --level 1", "--mode 4 --level 4"}) {
        SCOPED_TRACE(level);
        const Played run = Fps(std::string("autoplay ") + level + " --seed 7 --json", "paused.db");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.Summary()["result"], "clear");
        const auto screens = run.Names("screen", "screen");
        EXPECT_NE(std::find(screens.begin(), screens.end(), "LevelPauseMenu"), screens.end()) << "it paused";
    }
}

TEST_F(AutoplayEndToEnd, AfterTheEndScreenTheChosenButtonLeadsOn) {
    const Played next = Fps("autoplay --mode 1 --level 3 --then next --json", "next.db");
    ASSERT_EQ(next.status, 0) << next.out;
    const auto loads = next.Names("scene", "text");
    ASSERT_EQ(loads.size(), 2u) << next.out;
    EXPECT_EQ(loads[1], "scene loaded: DreamLand (mode 1, level 4)");

    // The fail screen has no next button; its menu button leads back to the main menu.
    const Played stuck = Fps("autoplay --mode 1 --level 1 --idle --then next", "stuck.db");
    EXPECT_EQ(stuck.status, 0);
    EXPECT_NE(stuck.out.find("the end screen has no BtnNext to press"), std::string::npos) << stuck.out;
    const Played menu = Fps("autoplay --mode 1 --level 1 --idle --then menu", "menu.db");
    EXPECT_NE(menu.out.find("scene loaded: MainMenu (mode 0, level 0)"), std::string::npos) << menu.out;
}

TEST_F(AutoplayEndToEnd, ATimeLimitOrAnUnusableProfileEndsTheRun) {
    const Played timeout = Fps("autoplay --mode 1 --level 1 --max-seconds 3 --json");
    EXPECT_EQ(timeout.status, 3);
    ASSERT_FALSE(timeout.lines.empty());
    EXPECT_EQ(timeout.Summary()["result"], "timeout");

    // A folder where the profile file should be cannot be opened as one.
    const Played refused = Fps("autoplay --mode 1 --level 1", ".");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
}

// Once a level the bot pauses, flips auto-shoot off and on, moves the sensitivity slider and
// resumes through the pause screen's buttons; the level still clears and keeps the new value.
TEST_F(AutoplayEndToEnd, TheBotVisitsThePauseScreenOnceALevelAndTheLevelStillClears) {
    const Played run = Fps("autoplay --road --levels 2 --seed 3 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> screens = run.Names("screen", "screen");
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "LevelPauseMenu"), 2) << run.out;
    EXPECT_EQ(run.Names("switch", "text"),
              (std::vector<std::string>{"auto-shoot off", "auto-shoot on", "auto-shoot off", "auto-shoot on"}));
    const auto shown = run.Names("sensitivity", "shown");
    EXPECT_EQ(shown, (std::vector<std::string>{"2.5"})) << "the second visit finds the slider at 2.5 already";
    EXPECT_EQ(Fps("profile get sensitivityValue").out.substr(0, 3), "2.5");
    EXPECT_EQ(Fps("profile get AutoShoot").out, "1\n");
}

}  // namespace
