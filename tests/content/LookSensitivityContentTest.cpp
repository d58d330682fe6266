// The look sensitivity in a level: whatever the menus loaded, a level starts at 3.0; a new value
// of the run reaches the view on the next frame, scaled by the held weapon's zoom factor while
// the player aims down sights.

#include "content/ContentFixture.h"
#include "platform/framework/LookController.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "player/FPSPlayer.h"
#include "session/GameManager.h"

namespace {

class LookSensitivityContentTest : public test::ContentFixture {};

TEST_F(LookSensitivityContentTest, ALevelStartsAtThreeAndFollowsTheRunsValueScaledWhileAiming) {
    Constants.sensitivity = 5.0f;  // as the main menu loads a stored 5.0
    LoadMission("DreamLand", 1);
    engine::LookController& look = *engine::LookController::Instance;
    EXPECT_FLOAT_EQ(Constants.sensitivity, 3.0f);
    EXPECT_FLOAT_EQ(look.baseSensitivity, 3.0f);
    EXPECT_FLOAT_EQ(look.sensitivity, 3.0f);

    Constants.sensitivity = 5.0f;  // the pause screen's slider
    engine.Step(engine.frameSeconds());
    EXPECT_FLOAT_EQ(look.sensitivity, 5.0f);

    FPSPlayer& player = *GameManager::Instance->fpsPlayerComponent;
    engine.RunFor(1.0);  // the weapon is drawn
    player.WeaponUnitComponent()->zoomSensitivity = 0.5f;
    player.SightsControllerComponent->zoomMode = engine::SightsController::ZoomMode::Toggle;
    engine::InputSystem::Current().TapKey(engine::KeyCode::Mouse1);  // aim down sights
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    ASSERT_TRUE(player.zoomed);
    EXPECT_FLOAT_EQ(look.sensitivity, 2.5f);
}

}  // namespace
