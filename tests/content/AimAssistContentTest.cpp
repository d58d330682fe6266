// Aim assist in a level: on by default on a fresh profile, it turns the player's view toward a
// soldier standing just beside the line of sight.

#include <cmath>

#include "content/ContentFixture.h"
#include "content/SoldierTemplate.h"
#include "platform/core/Object.h"
#include "platform/framework/LookController.h"
#include "platform/scene/Camera.h"

namespace {

class AimAssistContentTest : public test::ContentFixture {};

TEST_F(AimAssistContentTest, TheViewTurnsTowardASoldierBesideTheLineOfSight) {
    LoadMission("DreamLand", 4);  // no opening cutscene
    engine.RunFor(1.0);           // the player stands at its spawn
    ASSERT_TRUE(Constants.aimAssist);
    engine::LookController& look = *engine::LookController::Instance;
    const engine::Transform& view = engine::Camera::main()->transform();
    const engine::Vector3 ahead = view.position() + view.forward() * 6.0f;
    const engine::Vector3 feet(ahead.x - 0.25f * view.right().x, 0.0f, ahead.z - 0.25f * view.right().z);
    engine::Object::Instantiate(SoldierTemplate::Make(), feet, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    engine.Step(engine.frameSeconds());

    const float yaw = look.yaw;
    for (int frame = 0; frame < 3; ++frame) engine.Step(engine.frameSeconds());
    EXPECT_TRUE(look.autoAim);
    EXPECT_NEAR(std::remainder(look.yaw - yaw, 360.0f), -1.05f, 1e-3f) << "the soldier's centre is to the left";
}

}  // namespace
