/*
 * Shakes a camera through the static ScreenShaker calls and measures how far it strays from a
 * known rest pose. A Rig sets up the camera and reports its displacement and turn, and Peak steps
 * the engine while keeping the largest of both. The tests check that shakes fade, stack, weaken
 * with distance and leave the rest pose intact, even when other code moves the camera meanwhile.
 * An Engine is created before the Rig in each test.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/kits/ScreenShaker.h"

using namespace engine;

namespace {

const Vector3 kRestPosition(0, 1.6f, 0.2f);
const Quaternion kRestRotation = Rotation::Euler(5, 30, 0);

struct Rig {
    Rig() {
        GameObject* camera = GameObject::Create("camera");
        camera->transform().SetLocalPosition(kRestPosition);
        camera->transform().SetLocalRotation(kRestRotation);
        shaker = camera->AddComponent<ScreenShaker>();
    }
    Transform& camera() const { return shaker->transform(); }
    float Displacement() const { return glm::length(camera().localPosition() - kRestPosition); }
    // The inverse rest rotation times the current one leaves just the turn away from rest, whose
    // angle is given in degrees.
    float Turn() const { return glm::degrees(glm::angle(glm::inverse(kRestRotation) * camera().localRotation())); }
    // The transform renormalises every rotation it is given, so a restored rotation may differ in
    // its last bits.
    bool AtRest() const { return camera().localPosition() == kRestPosition && Turn() < 1e-4f; }
    ScreenShaker* shaker;
};

// The largest displacement and turn over the next `seconds`.
std::pair<float, float> Peak(Engine& engine, const Rig& rig, double seconds) {
    float displacement = 0;
    float turn = 0;
    for (double t = 0; t < seconds; t += engine.frameSeconds()) {
        engine.Step(engine.frameSeconds());
        displacement = std::max(displacement, rig.Displacement());
        turn = std::max(turn, rig.Turn());
    }
    return {displacement, turn};
}

TEST(ScreenShaker, EveryPresetShakesAndReturnsToTheRestPose) {
    struct Case {
        const char* name;
        void (*start)();
        double lasts;
    };
    const Case cases[] = {
        {"explosion", [] { ScreenShaker::Explosion3D(8, 0.7f); }, 0.7},
        {"short 2D", [] { ScreenShaker::ShortShake2D(0.08f, 0.1f, 25, 5); }, 0.2},
        {"bounce", [] { ScreenShaker::ShakeBounce(BounceShakeParams{}, Vector3(0)); }, 0.2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine;
        Rig rig;
        test.start();
        // Watches 90% of the shake, then runs another 20%, so the rest pose is checked at 110% of
        // its length: for 0.7 s, 0.63 s and then 0.14 s more.
        const auto [displacement, turn] = Peak(engine, rig, test.lasts * 0.9);
        EXPECT_GT(displacement, 0.001f);
        EXPECT_GT(turn, 0.01f);
        engine.RunFor(test.lasts * 0.2);
        EXPECT_EQ(rig.shaker->activeShakes(), 0);
        EXPECT_TRUE(rig.AtRest());
    }
}

TEST(ScreenShaker, AnExplosionDecaysFromItsStrength) {
    Engine engine;
    Rig rig;
    ScreenShaker::Explosion3D(8, 1.0f);
    const auto early = Peak(engine, rig, 0.25);
    // The result is dropped; the call just passes time, so that the late window covers about 0.75
    // s to 0.95 s of a one second shake.
    Peak(engine, rig, 0.5);
    const auto late = Peak(engine, rig, 0.2);
    EXPECT_LT(early.first, 0.25f);  // within strength 8 x 2.5 cm
    EXPECT_LT(late.first, early.first * 0.25f);
    EXPECT_LT(late.second, early.second * 0.25f);
}

TEST(ScreenShaker, ShakesStackAndGameMovesDuringAShakeAreKept) {
    Engine engine;
    Rig rig;
    ScreenShaker::ShortShake2D(0.08f, 0.1f, 25, 5);
    ScreenShaker::ShortShake2D(0.08f, 0.1f, 25, 5);
    EXPECT_EQ(rig.shaker->activeShakes(), 2);
    engine.Step(0.02);  // a knock at its peak: both add up, up to twice one strength
    EXPECT_GT(rig.Displacement(), 0.0f);
    EXPECT_LE(rig.Displacement(), 0.16f + 1e-4f);

    // The game moves the camera between frames: the move survives the shake's end.
    struct Mover final : Component {
        // Adds 1 cm along z to whatever position it reads, so a shake offset that leaked into the
        // game's own position would show in the final pose.
        void Update() override { transform().SetLocalPosition(transform().localPosition() + Vector3(0, 0, 0.01f)); }
    };
    rig.shaker->gameObject().AddComponent<Mover>();
    engine.RunFor(0.5);
    // Mover runs once a frame, so the expected travel follows the frame rate: with 0.02 s frames,
    // 25 frames and 0.25 m. Rounding keeps a quotient such as 24.999 from losing a frame.
    const auto frames = static_cast<float>(std::lround(0.5 / engine.frameSeconds()));
    EXPECT_NEAR(rig.camera().localPosition().z, kRestPosition.z + 0.01f * frames, 1e-4f);
    EXPECT_NEAR(rig.camera().localPosition().y, kRestPosition.y, 1e-6f);
}

TEST(ScreenShaker, ABounceFadesWithDistanceFromItsSource) {
    Engine engine;
    Rig rig;
    BounceShakeParams params;
    params.attenuationDistance = 10;
    // At 12 m, past the 10 m attenuation distance, the call adds no shake at all, not one of zero
    // strength.
    ScreenShaker::ShakeBounce(params, kRestPosition + Vector3(0, 0, 12));  // out of reach
    EXPECT_EQ(rig.shaker->activeShakes(), 0);
    ScreenShaker::ShakeBounce(params, kRestPosition + Vector3(0, 0, 5));
    EXPECT_EQ(rig.shaker->activeShakes(), 1);
    // The source is 5 m away with a reach of 10 m, so at most half the strength may arrive.
    EXPECT_LE(Peak(engine, rig, 0.2).first, params.positionStrength * 0.5f + 1e-4f);
}

TEST(ScreenShaker, DisablingTheShakerRestoresTheRestPoseAtOnce) {
    Engine engine;
    Rig rig;
    ScreenShaker::Explosion3D(8, 2);
    engine.RunFor(0.2);
    EXPECT_FALSE(rig.AtRest());
    rig.shaker->SetEnabled(false);
    // Checked with no step in between: disabling has to put the camera back within the call.
    EXPECT_TRUE(rig.AtRest());
    ScreenShaker::Explosion3D(8, 2);  // disabled shakers are not shaken
    engine.RunFor(0.2);
    EXPECT_TRUE(rig.AtRest());
}

}  // namespace
