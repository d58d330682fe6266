/*
 * Runs tweens of several kinds on a 50 Hz engine and compares the animated value with where it
 * should be at chosen times. MakeTween builds a tween that starts by itself once frames run, so
 * tests set its fields before the first RunFor. Delay, easing, looping, rebuilding and the time
 * scale are covered. Run times go slightly past a boundary, such as 0.52 s for a remaining 0.5 s,
 * so that a frame landing just short can't decide the result.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/kits/TweenAnimation.h"
#include "support/Frames.h"

using namespace engine;

namespace {

TweenAnimation* MakeTween(TweenType type, float duration = 1, Ease ease = Ease::Linear) {
    auto* tween = GameObject::Create("tweened")->AddComponent<TweenAnimation>();
    tween->animationType = type;
    tween->duration = duration;
    tween->easeType = ease;
    return tween;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TweenAnimation, EachKindReachesItsEndValueAfterItsDelayAndDuration) {
    Engine engine(test::FramesAt50Hz());
    TweenAnimation* move = MakeTween(TweenType::Move, 1, Ease::OutBack);
    move->transform().SetLocalPosition({1, 0, 0});
    // The end value is an absolute local position: x is 1 at the start and 1 at the end, where an
    // offset would have led to 2.
    move->endValueV3 = {1, 4, 0};
    move->delay = 0.5f;
    TweenAnimation* scale = MakeTween(TweenType::UniformScale, 0.5f, Ease::InOutQuad);
    scale->endValueFloat = 0.03f;
    TweenAnimation* rotate = MakeTween(TweenType::Rotate);
    rotate->endValueV3 = {-30, 12, 29};
    TweenAnimation* value = MakeTween(TweenType::Value, 0.4f);
    value->endValueFloat = 10;
    float reported = 0;
    value->onValueChanged.AddListener([&reported](float v) { reported = v; });

    engine.RunFor(0.5);
    ExpectNear(move->transform().localPosition(), {1, 0, 0});  // still waiting out its delay
    engine.RunFor(0.5);
    // Halfway through the move. OutBack shoots past its target before settling, so just a lower
    // bound is checked.
    EXPECT_GT(move->transform().localPosition().y, 0.5f);
    EXPECT_TRUE(move->isPlaying());
    engine.RunFor(0.52);

    ExpectNear(move->transform().localPosition(), {1, 4, 0});
    ExpectNear(scale->transform().localScale(), Vector3(0.03f));
    // Compares the rotations by the angle left between them, since different Euler angles can
    // describe the same rotation.
    EXPECT_NEAR(glm::angle(glm::inverse(Rotation::Euler(-30, 12, 29)) * rotate->transform().localRotation()), 0, 1e-3f);
    EXPECT_FLOAT_EQ(value->value(), 10);
    EXPECT_FLOAT_EQ(reported, 10);
    for (const TweenAnimation* tween : {move, scale, rotate, value}) EXPECT_TRUE(tween->isComplete());
}

TEST(TweenAnimation, RebuildStartsAgainFromTheOriginalPoseTowardTheNewEndValue) {
    Engine engine(test::FramesAt50Hz());
    TweenAnimation* tween = MakeTween(TweenType::Move, 0.5f);
    tween->endValueV3 = {0, 2, 0};
    engine.RunFor(0.6);
    ExpectNear(tween->transform().localPosition(), {0, 2, 0});

    tween->endValueV3 = {0, 0, 3};
    tween->Rebuild();
    // Rebuild puts the original pose back at once and leaves the tween stopped; it takes Restart
    // to set it moving.
    ExpectNear(tween->transform().localPosition(), {0, 0, 0});
    EXPECT_FALSE(tween->isPlaying());
    tween->Restart();
    engine.RunFor(0.26);
    // 0.26 s of 0.5 s is 13 of 25 frames, or 1.56 of 3. The tolerance also admits one frame less,
    // 1.44.
    ExpectNear(tween->transform().localPosition(), {0, 0, 1.5f}, 0.07f);
    engine.RunFor(0.3);
    ExpectNear(tween->transform().localPosition(), {0, 0, 3});
}

TEST(TweenAnimation, RebuiltAndRestartedBeforeItsFirstFrameItPlaysOnce) {
    Engine engine(test::FramesAt50Hz());
    TweenAnimation* tween = MakeTween(TweenType::Scale, 0.5f);
    tween->endValueV3 = {2, 2, 2};
    tween->Rebuild();  // as a sibling does on activation, before this tween's Start
    tween->Restart();
    engine.RunFor(0.3);
    // After 0.3 s of 0.5 s the scale should be about 1.6. If Start began the tween over again or
    // ran a second one, the value could fall out of step with this.
    EXPECT_GT(tween->transform().localScale().x, 1.5f);
    engine.RunFor(0.3);
    ExpectNear(tween->transform().localScale(), {2, 2, 2});
}

TEST(TweenAnimation, LoopsRestartOrGoBackAndForth) {
    Engine engine(test::FramesAt50Hz());
    TweenAnimation* restart = MakeTween(TweenType::Value, 0.5f);
    restart->endValueFloat = 1;
    // -1 repeats without end, so this tween is still playing after two full rounds.
    restart->loops = -1;
    TweenAnimation* yoyo = MakeTween(TweenType::Value, 0.5f);
    yoyo->endValueFloat = 1;
    yoyo->loops = 2;
    yoyo->loopType = LoopType::Yoyo;

    engine.RunFor(0.76);
    // At 0.76 s both are 0.26 s into their second round: the restarting one has climbed to about
    // 0.52, the yoyo has come down to about 0.48.
    EXPECT_NEAR(restart->value(), 0.5f, 0.05f);
    EXPECT_NEAR(yoyo->value(), 0.5f, 0.05f);  // on its way back
    engine.RunFor(0.3);
    EXPECT_TRUE(restart->isPlaying());
    EXPECT_TRUE(yoyo->isComplete());
    // Two yoyo rounds are one trip out and one back, so it completes at its start value and not at
    // endValueFloat.
    EXPECT_EQ(yoyo->value(), 0);
}

TEST(TweenAnimation, FollowsTheTimeScaleUnlessItIgnoresIt) {
    Engine engine(test::FramesAt50Hz());
    TweenAnimation* game = MakeTween(TweenType::Value, 0.5f);
    TweenAnimation* screen = MakeTween(TweenType::Value, 0.5f);
    game->endValueFloat = screen->endValueFloat = 1;
    screen->ignoreTimeScale = true;
    // With game time stopped, the engine still runs frames, and the tween that ignores the scale
    // must finish on them.
    Time::SetTimeScale(0);
    engine.RunFor(1);
    EXPECT_EQ(game->value(), 0);
    EXPECT_EQ(screen->value(), 1);
}

}  // namespace
