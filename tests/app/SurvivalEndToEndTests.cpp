// The bot playing survival runs through the real fps program, as a player's shell starts it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FpsProgram.h"

namespace {

using SurvivalEndToEnd = FpsProgram;

// The waves the transcript shows starting (their sizes) and ending (their numbers).
struct Waves {
    // The lists can differ in length: a wave the bot dies in is started but not ended, as with
    // sizes 3, 4, 5, 6 against numbers 1, 2, 3.
    std::vector<int> started;
    std::vector<int> ended;
};

// Takes the size from start lines and the number from end lines, both in transcript order.
Waves WavesOf(const Played& run) {
    Waves waves;
    for (const auto& line : run.Events("wave")) {
        if (line["phase"] == "start") waves.started.push_back(line["size"].get<int>());
        if (line["phase"] == "end") waves.ended.push_back(line["wave"].get<int>());
    }
    return waves;
}

// The game time of each head hit: a headshot line adds 10 to the score for each hit of its frame.
std::vector<double> HeadHitTimes(const Played& run) {
    std::vector<double> times;
    // Carried from line to line, because headshotScore is a running total. If it reads 10 and then
    // 30, the first line gives its time once and the second gives its time twice, for two hits in
    // one frame.
    int score = 0;
    for (const auto& line : run.Events("headshot")) {
        for (; score < line["headshotScore"].get<int>(); score += 10) times.push_back(line["time"]);
    }
    return times;
}

// Keeps one time for each showing, in transcript order, so the result can be compared element by
// element with HeadHitTimes.
std::vector<double> PopupTimes(const Played& run, const std::string& popup) {
    std::vector<double> times;
    for (const auto& line : run.Events("screen")) {
        if (line["screen"] == popup) times.push_back(line["time"]);
    }
    return times;
}

// The run ends with the bot's death in the fourth wave, so the result is "fail" while the exit
// status is still 0: losing is a normal end of a survival run.
TEST_F(SurvivalEndToEnd, ThreeWavesFromAFreshProfilePayTheirCashAndCompleteTheFirstWaveChallenge) {
    const Played run = Fps("autoplay --survival --waves 3 --seed 5 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json& summary = run.Summary();
    ASSERT_EQ(summary["result"], "fail") << run.out;
    EXPECT_EQ(summary["wavesEnded"], 3);
    EXPECT_EQ(summary["TotalCash"]["before"], 0);
    // Each wave pays 100 more than the one before, 2100 in all; the unfinished fourth wave pays
    // nothing.
    EXPECT_EQ(summary["TotalCash"]["after"], 600 + 700 + 800);
    // With no profile named, this separate start of the program reads the profile the run has just
    // used, which shows that the cash was stored and not only reported.
    EXPECT_EQ(Fps("profile get TotalCash").out, "2100\n");
    EXPECT_EQ(Fps("profile get Chlng_4").out, "1\n");
    EXPECT_EQ(Fps("profile get Chlng_survivewave").out, "0\n");

    const Waves waves = WavesOf(run);
    // This has to stop the test when it fails, because begin() + 4 below would run past the end of
    // a shorter list.
    ASSERT_GE(waves.started.size(), 4u) << "the fourth wave kills the bot";
    EXPECT_EQ(std::vector<int>(waves.started.begin(), waves.started.begin() + 4), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(waves.ended, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(run.Events("survival").size(), 1u);
    EXPECT_EQ(run.Events("survival")[0]["text"].get<std::string>().rfind("survival map: Environment", 0), 0u);

    const auto events = run.Names("analytics", "name");
    // The whole list is compared, so an extra event fails too. The fourth wave starts but sends no
    // wave event, since it doesn't end.
    EXPECT_EQ(events, (std::vector<std::string>{"Survival_Started_", "Survival_Wave_1", "Survival_Wave_2",
                                                "Survival_Wave_3", "Level_Fail__ModeNum_4_LevelNum_0"}));
    int interstitials = 0;
    // The comparison adds 1 or 0, so a log line counts once however often it holds the word.
    for (const std::string& line : run.Names("log", "line")) interstitials += line.find("interstitial") != line.npos;
    EXPECT_EQ(interstitials, 2) << "after the third wave and before the fail screen";
    // Every head hit shows its popup as it lands, and only then; the two challenges are the third
    // wave and the sixth head hit. The bot visits the pause screen once, early in the run.
    EXPECT_EQ(PopupTimes(run, "HeadShot"), HeadHitTimes(run));
    std::vector<std::string> screens = run.Names("screen", "screen");
    // The popups were matched by time above. Without them the remaining screens have a fixed order
    // that can be compared whole.
    std::erase(screens, "HeadShot");
    EXPECT_EQ(screens, (std::vector<std::string>{"LevelPauseMenu", "ChallangeCompleted", "ChallangeCompleted",
                                                 "LevelFailMenu"}));
    EXPECT_EQ(run.Names("switch", "text"), (std::vector<std::string>{"auto-shoot off", "auto-shoot on"}));
    EXPECT_EQ(Fps("profile get Chlng_1").out, "1\n");

    // A new profile is needed here: the first one now holds 2100 cash and completed challenges, so
    // its summary would no longer start from 0.
    const Played again = Fps("autoplay --survival --waves 3 --seed 5 --json", "again.db");
    EXPECT_EQ(again.out, run.out) << "the same seed gives the same run";
}

TEST_F(SurvivalEndToEnd, AnIdleBotDiesInTheFirstWave) {
    const Played run = Fps("autoplay --survival --idle --json");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.Summary()["result"], "fail");
    EXPECT_EQ(run.Summary()["wavesEnded"], 0);
    EXPECT_EQ(run.Summary()["TotalCash"]["after"], 0);
    EXPECT_EQ(WavesOf(run).started, std::vector<int>{3});
}

TEST_F(SurvivalEndToEnd, TheRoadReachesTheRunThroughTheSurvivalButtonAndLeavesThroughTheMenu) {
    const Played run = Fps("autoplay --road --survival --waves 2 --seed 3 --json");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json& summary = run.Summary();
    // The road counts as complete once it is back in the main menu, even though a survival run
    // played directly reports "fail" when the bot dies.
    EXPECT_EQ(summary["result"], "complete") << run.out;
    EXPECT_FALSE(summary.contains("levels")) << "a survival run plays no levels";
    EXPECT_EQ(summary["wavesEnded"], 2);
    EXPECT_EQ(summary["TotalCash"]["before"], 0);
    EXPECT_EQ(summary["TotalCash"]["after"], 600 + 700);
    EXPECT_EQ(WavesOf(run).ended, (std::vector<int>{1, 2}));
    std::vector<std::string> scenes;
    for (const auto& line : run.Events("scene")) scenes.push_back(line["scene"].get<std::string>());
    EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Survival", "MainMenu"}));

    // The text summary and the progress line on stderr say what was played.
    const test::ShellRun text =
        test::RunShell("cd '" + dir_.Path().string() + "' && '" + binary_ +
                       "' autoplay --road --survival --waves 2 --seed 3 --profile :memory: 2>&1");
    // This run goes through the shell directly so that 2>&1 puts the progress line and the summary
    // into one text. The newlines tie the three summary lines together in this order; 1300 is 600
    // + 700.
    EXPECT_NE(text.out.find("\nresult complete\nsurvival run: waves ended 2\nTotalCash 0 -> 1300\n"), std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("road of mode"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("fps: road to survival: run over, waves ended 2\n"), std::string::npos) << text.out;
}

}  // namespace
