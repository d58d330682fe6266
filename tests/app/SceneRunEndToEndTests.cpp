// `fps scenes` and `fps autoplay --scene`: the build's scenes and a bench scene run with key taps.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/FpsProgram.h"

namespace {

// Adds only a suite name of its own; Fps and dir_, which the tests use, come from the base.
class SceneRunEndToEnd : public FpsProgram {};

TEST_F(SceneRunEndToEnd, ScenesListsTheBuildInOrderWithTheBenches) {
    const Played listed = Fps("scenes", ":memory:");
    ASSERT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out.substr(0, listed.out.find('\n')), "MainMenu");
    // The newlines on both sides make each name match a whole line, not part of a longer one.
    // MainMenu is checked apart, since no newline comes before the first line.
    for (const char* scene : {"\nDreamLand\n", "\nSurvival\n", "\nBlast2D\n", "\nBehaviourFixtures\n"}) {
        EXPECT_NE(listed.out.find(scene), std::string::npos) << scene;
    }
}

TEST_F(SceneRunEndToEnd, TheBenchShowsItsKeyTapsTheContactProbeAndReloadsTheFirstSceneOnR) {
    const std::string bench = "autoplay --scene BehaviourFixtures --json --max-seconds 2.5";
    // The same bench without taps gives the baseline object count. Two taps, each adding a number
    // and a burst, make the 4 extra objects.
    const Played quiet = Fps(bench, ":memory:");
    const Played numbers = Fps(bench + " --keys Space@2.2,Space@2.3", ":memory:");
    ASSERT_EQ(numbers.status, 0) << numbers.out;
    EXPECT_EQ(numbers.Names("key", "key"), std::vector<std::string>({"Space", "Space"}));
    EXPECT_EQ(numbers.Summary().at("objects").get<int>(), quiet.Summary().at("objects").get<int>() + 4)
        << "each tap pops a number with its burst";
    const auto logs = numbers.Events("log");
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const nlohmann::json& line) {
        return line.at("text").get<std::string>().find("utha ly") != std::string::npos;
    })) << "the player's body lands on the contact probe";

    // R loads the build's first scene, MainMenu, and not the bench again.
    const Played reloaded = Fps(bench + " --keys R@1", ":memory:");
    EXPECT_EQ(reloaded.Names("scene", "scene"), std::vector<std::string>({"BehaviourFixtures", "MainMenu"}));
}

// The freeze key (P) stops a mission scene's game clock: the run ends on its frames instead.
TEST_F(SceneRunEndToEnd, ARunWhoseGameIsPausedEndsAsATimeoutAfterItsFrames) {
    // The tap stops the game clock at about 1 s, so the clock can't reach the 3 s limit and the
    // frame count ends the run: 720 frames in 12 s is 60 a second. Only the start of the text is
    // compared, which leaves the clock's decimals open.
    const Played paused = Fps("autoplay --scene DreamLand --keys P@1 --max-seconds 3 --json", ":memory:");
    EXPECT_EQ(paused.status, 3);
    const auto timeouts = paused.Names("timeout", "text");
    ASSERT_EQ(timeouts.size(), 1u) << paused.out;
    EXPECT_EQ(timeouts[0].rfind("timeout after 720 frames (12 s of driver time): the game clock stood at 1.", 0), 0u)
        << timeouts[0];
    EXPECT_EQ(paused.Summary().at("result"), "timeout");

    // Without the tap the same run reaches its 3 s, so the pause is what causes the timeout.
    EXPECT_EQ(Fps("autoplay --scene DreamLand --max-seconds 3 --json", ":memory:").Summary().at("result"), "done");
}

TEST_F(SceneRunEndToEnd, AFileProfileGetsTheRunsAnalyticsBesideIt) {
    ASSERT_EQ(Fps("autoplay --scene MainMenu --max-seconds 1").status, 0);
    std::ifstream events(dir_.Path() / "p.analytics.jsonl");
    std::string first;
    ASSERT_TRUE(std::getline(events, first)) << "no analytics file beside the profile";
    EXPECT_EQ(nlohmann::json::parse(first).at("event"), "GameStarted");
}

TEST_F(SceneRunEndToEnd, AnUnknownSceneOrABadKeyTapIsRefused) {
    EXPECT_EQ(Fps("autoplay --scene Nowhere --max-seconds 1", ":memory:").status, 1);
    // In turn: no time, an empty time, a negative time, an unknown key. A bad option exits with 2,
    // a scene name that isn't found with 1.
    for (const char* keys : {"Space", "Space@", "Q@-1", "Banana@1"}) {
        EXPECT_EQ(Fps(std::string("autoplay --scene Blast2D --keys ") + keys, ":memory:").status, 2) << keys;
    }
    EXPECT_EQ(Fps("autoplay --scene Blast2D --mode 1 --level 1", ":memory:").status, 2);
}

}  // namespace
