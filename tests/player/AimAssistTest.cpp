/*
 * Checks how far aim assist turns the look angle in three frames for a target beside the view's
 * ray. Each case builds a fresh engine, lets the player settle, places a target relative to the
 * camera and then compares yaw before and after. The same run shows whether `autoAim` survives.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/framework/LookController.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Camera.h"
#include "platform/world/WorldLayers.h"
#include "player/AimAssist.h"
#include "profile/Constants.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"
#include "support/PhysicsScene.h"

using engine::Vector3;

namespace {

constexpr int kTargetLayer = engine::WorldLayers::kAimAssist;

// A positive `dx` puts the target's centre left of the ray, so the expected turn is negative.
// Three frames of 0.35 degrees give 1.05.
struct Case {
    const char* name;
    float dx;  // metres the ray passes right of the target's centre line
    bool aimAssistOn;
    int layer;
    float facingDegrees;  // the target's turn about up
    float turn;           // expected change of the horizontal look angle over three frames
    bool autoAim;
};

// How far the view's line passes beside `point`, across the view.
float Beside(const engine::Transform& view, Vector3 point) { return view.InverseTransformPoint(point).x; }

// At 5 m a turn of 1.05 degrees moves the ray about 0.09 m, so from 0.2 m it comes closer without
// reaching the centre.
TEST(AimAssistTest, TurnsAFixedStepTowardTheCentreOutsideTheDeadBand) {
    const Case cases[] = {
        {"off: no ray, no turn", 0.2f, false, kTargetLayer, 0.0f, 0.0f, true},
        {"inside the dead band, right", 0.005f, true, kTargetLayer, 0.0f, 0.0f, true},
        {"inside the dead band, left", -0.005f, true, kTargetLayer, 0.0f, 0.0f, true},
        {"right of the centre", 0.2f, true, kTargetLayer, 0.0f, -1.05f, true},
        {"left of the centre", -0.2f, true, kTargetLayer, 0.0f, 1.05f, true},
        {"a target facing the view", 0.2f, true, kTargetLayer, 180.0f, -1.05f, true},
        {"nothing on the mask", 0.2f, true, engine::WorldLayers::kDefault, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetConstants();
        engine::Engine engine{test::FramesAt50Hz()};
        test::PlaceBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(50.0f, 1.0f, 50.0f), "Floor");
        engine::GameObject* player = engine::PlayerBuilder{}.Build(Vector3(0.0f, 1.0f, 0.0f));
        auto* assist = player->AddComponent<AimAssist>();
        assist->layerMask = engine::LayerMask::Of({kTargetLayer});
        engine.RunFor(0.5);  // settled on the floor

        engine::LookController& look = *engine::LookController::Instance;
        // Set by hand so that the last case can show it being cleared. With assist off it stays
        // true, since no ray is cast.
        look.autoAim = true;
        const engine::Transform& view = engine::Camera::main()->transform();
        // The target is 1 m wide, so a ray 0.2 m beside its centre still strikes it.
        const Vector3 centre = view.position() + view.forward() * 5.0f - view.right() * c.dx;
        engine::GameObject* target = test::PlaceBox(centre, Vector3(1.0f, 3.0f, 1.0f), "Target", c.layer);
        target->transform().SetRotation(engine::Rotation::Euler(0.0f, c.facingDegrees, 0.0f));
        engine.Step(engine.frameSeconds());  // the target is in the physics world

        Constants.aimAssist = c.aimAssistOn;
        const float yaw = look.yaw;
        const float besideBefore = std::abs(Beside(view, centre));
        for (int frame = 0; frame < 3; ++frame) engine.Step(engine.frameSeconds());
        // The remainder undoes a wrap of the angle: from 0.2 to 359.15 the difference is 358.95,
        // which becomes -1.05.
        EXPECT_NEAR(std::remainder(look.yaw - yaw, 360.0f), c.turn, 1e-3f);
        EXPECT_EQ(look.autoAim, c.autoAim);
        if (c.turn != 0.0f) {
            EXPECT_LT(std::abs(Beside(view, centre)), besideBefore) << "the view turned toward it";
        }
    }
}

}  // namespace
