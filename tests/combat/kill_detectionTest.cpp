/*
 * Drives the kill streak announcer on a bare engine at 50 frames a second, without a mission or
 * enemies. Kills are reported by direct calls at chosen moments, and the announcer's text is read
 * back after each one. Since a streak depends on the time since the previous kill, a pause of 3
 * seconds separates one run of kills from the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/kill_detection.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Frames.h"

namespace {

class KillDetection : public ::testing::Test {
protected:
    KillDetection() {
        engine::GameObject* object = engine::GameObject::Create("KillStreak");
        text = object->AddComponent<engine::Text>();
        announcer = object->AddComponent<kill_detection>();
        announcer->my_text = text;
        engine.RunFor(3.0);  // past the scene's first 2 seconds: the next kill starts a streak
    }

    // Kills at `times` (seconds after the first); what each kill showed ("" for nothing).
    std::vector<std::string> KillsAt(const std::vector<float>& times) {
        std::vector<std::string> shown;
        const double start = engine::Time::timeAsDouble();
        for (const float at : times) {
            // The tolerance of 0.1 ms keeps rounding in the summed frame times from pushing a kill
            // to the next frame, 20 ms later.
            engine.RunUntil([&] { return engine::Time::timeAsDouble() - start >= at - 1e-4; }, 10.0);
            // Emptying the text first keeps an earlier announcement from being taken for this
            // kill's.
            text->text.clear();
            announcer->detect_kill_please();
            shown.push_back(text->text);
        }
        return shown;
    }

    engine::Engine engine{test::FramesAt50Hz()};
    engine::Text* text = nullptr;
    kill_detection* announcer = nullptr;
};

TEST_F(KillDetection, TheInstanceIsTheSceneAnnouncer) { EXPECT_EQ(kill_detection::instance.Get(), announcer); }

struct StreakCase {
    const char* name;
    std::vector<float> times;
    std::vector<std::string> shown;
};

TEST_F(KillDetection, StreaksShowDoubleThenTrippleKillsInsideTheirWindow) {
    // In the first case 1.5 s still falls in the window opened at 0, but 1.8 s misses the
    // shortened one, although it comes only 0.3 s after the double.
    const StreakCase cases[] = {
        {"the double kill shortens the window: 1.8 s starts over", {0.0f, 1.5f, 1.8f}, {"", "Double kill", ""}},
        {"quick kills: a double, then tripples",
         {0.0f, 0.4f, 0.5f, 0.7f},
         {"", "Double kill", "tripple kill", "tripple kill"}},
        {"over 2 s apart: each kill starts a streak", {0.0f, 2.1f, 4.2f}, {"", "", ""}},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.RunFor(3.0);
        EXPECT_EQ(KillsAt(c.times), c.shown);
    }
}

TEST_F(KillDetection, TheAnnouncementIsBlankedAfterHalfASecondOfRealTimeAlsoWhilePaused) {
    KillsAt({0.0f, 0.1f});
    ASSERT_EQ(text->text, "Double kill");
    engine::Time::SetTimeScale(0.0f);
    // The two runs end at 0.44 and 0.54 seconds, on either side of the half second.
    engine.RunFor(0.44);
    EXPECT_EQ(text->text, "Double kill");
    engine.RunFor(0.1);
    EXPECT_EQ(text->text, " ");
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(KillDetection, WithoutATextItKeepsCounting) {
    announcer->my_text = nullptr;
    KillsAt({0.0f, 0.2f, 0.3f});
    // Three quick kills leave the counter at 2, so it is not a plain total of kills.
    EXPECT_EQ(announcer->kill_counter, 2);
    // The extra second lets the delayed blanking fall due while there is no text to blank.
    engine.RunFor(1.0);
}

}  // namespace
