/*
 * Runs a fade panel inside a stepped engine and compares its alpha, colour and visibility with
 * what the fade should show at chosen game times. The fixture loads one scene and keeps a raw
 * pointer to its panel. Most tests first let the level reach five seconds, so that the opening
 * black period is over before they call a fade. Timing is checked by sampling shortly before and
 * shortly after an expected change.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/world/WorldLayers.h"
#include "player/LevelLoadFade.h"
#include "support/Frames.h"

using engine::GameObject;
using engine::Time;

namespace {

// A level scene holding only its fade panel (clear until a fade paints it), loaded once.
class LevelLoadFadeTest : public ::testing::Test {
protected:
    LevelLoadFadeTest() {
        engine::SceneManager::Register("Arena", [this] {
            ++builds;
            GameObject* panel = GameObject::Create("LevelLoadFade");
            panel->AddComponent<engine::Image>()->color = engine::Color::clear;
            panel->AddComponent<LevelLoadFade>();
        });
        engine::SceneManager::LoadScene("Arena");
        // The scene is built during this step, so Instance is read only after it.
        Frame();
        fade = LevelLoadFade::Instance.Get();
    }

    void Frame() { engine.Step(engine.frameSeconds()); }
    // Runs frames until `seconds` of game time have passed since the scene loaded.
    void RunToLevelTime(float seconds) {
        // The small tolerance accepts a sum of 0.02-second steps that lands a rounding error below
        // the target; without it the run could take one frame more.
        engine.RunUntil([seconds] { return Time::timeSinceLevelLoad() >= seconds - 1e-4f; }, 30.0);
    }
    void RunGameSeconds(float seconds) {
        const float until = Time::time() + seconds;
        engine.RunUntil([until] { return Time::time() >= until - 1e-4f; }, 30.0);
    }
    float alpha() const { return fade->fadeImage->color.a; }
    bool shown() const { return fade->LevelLoadFadeobj->activeSelf(); }

    // Member initialisers run before the constructor body, so the engine already exists when the
    // scene is registered and loaded.
    engine::Engine engine{test::FramesAt50Hz()};
    int builds = 0;
    LevelLoadFade* fade = nullptr;
};

TEST_F(LevelLoadFadeTest, TheLevelOpensBlackForItsFirstMomentsThenFadesInOver15Seconds) {
    ASSERT_NE(fade, nullptr);
    fade->FadeAndLoadLevel(engine::Color::black, 1.5f, true);
    EXPECT_EQ(fade->LevelLoadFadeobj->layer(), engine::WorldLayers::kScreenFade);
    RunToLevelTime(0.78f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(fade->fadeImage->color, engine::Color::black);
    // Half faded at 1.55 s puts the start of the 1.5-second fade near 0.8 s (0.8 + 0.75) and its
    // end near 2.3 s, which the samples at 2.26 and 2.34 enclose.
    RunToLevelTime(1.55f);
    EXPECT_NEAR(alpha(), 0.5f, 0.03f);
    RunToLevelTime(2.26f);
    EXPECT_TRUE(shown());
    EXPECT_GT(alpha(), 0.0f);
    RunToLevelTime(2.34f);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FLOAT_EQ(fade->fadeImage->color.r, 0.0f);
}

TEST_F(LevelLoadFadeTest, AFadeOutAndBackHoldsOpaqueForASecondAndKeepsThePanelColour) {
    RunToLevelTime(5.0f);
    fade->fadeImage->color = engine::Color(0.2f, 0.3f, 0.4f, 0.0f);
    fade->FadeOnly(0.5f, false);
    EXPECT_TRUE(shown());
    RunGameSeconds(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    RunGameSeconds(0.9f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "held to 1.5 s";
    // About 1.7 s after the call, the half-second return that began at 1.5 s is roughly half done.
    // Each run may overshoot by a frame, hence the wide tolerance.
    RunGameSeconds(0.3f);
    EXPECT_NEAR(alpha(), 0.5f, 0.1f);
    RunGameSeconds(0.35f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(fade->fadeImage->color, engine::Color(0.2f, 0.3f, 0.4f, 0.0f));
    EXPECT_EQ(builds, 1) << "no scene is loaded";
}

TEST_F(LevelLoadFadeTest, FadesStandStillAtTimeScale0AndStretchInSlowMotion) {
    RunToLevelTime(5.0f);
    Time::SetTimeScale(0.35f);
    Frame();
    fade->FadeOnly(1.0f, true);  // from a clear panel
    EXPECT_GT(alpha(), 0.99f) << "a fade in starts from opaque";
    engine.RunFor(1.0);
    const float slowed = alpha();
    EXPECT_NEAR(slowed, 1.0f - 0.35f * 1.02f, 0.01f);

    Time::SetTimeScale(0.0f);
    // RunFor counts real seconds and so finishes at scale 0, whereas RunGameSeconds would wait for
    // a clock that stands still.
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(alpha(), slowed);
    EXPECT_TRUE(shown());

    Time::SetTimeScale(0.35f);
    // In game time the fade has now run 2.78 * 0.35 = 0.973 s, just short of its end; the next
    // 0.12 s brings it to 1.015 s.
    engine.RunFor(1.78);  // 2.78 s of real time at 0.35
    EXPECT_TRUE(shown());
    engine.RunFor(0.12);
    EXPECT_FALSE(shown()) << "a 1-second fade takes about 2.9 s of real time at 0.35";
}

TEST_F(LevelLoadFadeTest, ARestartFadesToOpaqueAndReloadsTheSceneAfter12Seconds) {
    RunToLevelTime(5.0f);
    // The Ref turns false once its object is gone. The raw pointer in the fixture cannot show that
    // and must not be used after the reload.
    const engine::Ref<LevelLoadFade> first(fade);
    fade->FadeAndLoadLevel(engine::Color::black, 1.2f, false);
    EXPECT_LT(alpha(), 0.05f) << "a fade out starts from clear";
    RunGameSeconds(1.12f);
    EXPECT_EQ(builds, 1);
    EXPECT_GT(alpha(), 0.9f);
    RunGameSeconds(0.12f);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first) << "the reload replaces the panel";
    EXPECT_TRUE(LevelLoadFade::Instance);
}

TEST_F(LevelLoadFadeTest, StoppingTheFadesRoutinesLeavesThePanelWhereItStands) {
    RunToLevelTime(5.0f);
    fade->FadeOnly(1.0f, false);
    RunGameSeconds(0.5f);
    fade->StopAllCoroutines();
    const float stopped = alpha();
    // With the half second already run, this outlasts a full 1-second fade out, hold and return,
    // so a routine still running would have changed the alpha.
    RunGameSeconds(3.0f);
    EXPECT_FLOAT_EQ(alpha(), stopped);
    EXPECT_NEAR(stopped, 0.5f, 0.05f);
    EXPECT_TRUE(shown());
}

}  // namespace
