/*
 * Loads the second DreamLand mission in a running engine and checks the HUD against it: the ammo
 * readout before and after one shot, then the crosshair and the follow order over a friendly
 * soldier. Input goes in through the input system and the look controller, and frames are run
 * afterwards so that the game can react. Player and HUD are reached through global instances, so a
 * mission has to be loaded first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/ContentFixture.h"
#include "platform/core/GameObject.h"
#include "platform/framework/LookController.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/NpcBrain.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::Vector3;

namespace {

class ReticleContentTest : public test::ContentFixture {
protected:
    FPSPlayer& Player() const { return *GameManager::Instance->fpsPlayerComponent; }

    // Turns the view to `point`, as the look pad does.
    void LookAt(Vector3 point) const {
        engine::LookController* look = Player().LookControllerComponent.Get();
        const Vector3 current = Player().mainCamTransform->forward();
        const Vector3 wanted = glm::normalize(point - Player().mainCamTransform->position());
        // Two headings from atan2 can differ by up to 360 degrees, and remainder folds that to the
        // short way round: from -170 to 170 the raw 340 becomes -20.
        look->yaw +=
            std::remainder(glm::degrees(std::atan2(wanted.x, wanted.z) - std::atan2(current.x, current.z)), 360.0f);
        // Pitch grows downwards, hence current minus wanted: from a level view to a point 30
        // degrees up, this adds -30.
        look->pitch += glm::degrees(std::asin(current.y) - std::asin(wanted.y));
    }
};

TEST_F(ReticleContentTest, TheHudShowsTheHeldWeaponsBulletsAndMagazines) {
    LoadMission("DreamLand", 2);
    engine.RunFor(2.0);
    const engine::Transform* readout = HudMenuListener::Instance->HUD_Main->transform().Find("AmmoReadout");
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(readout->gameObject().activeInHierarchy());
    const engine::Text& text = *readout->GetComponent<engine::Text>();
    EXPECT_EQ(text.text, "30/180") << "the weapon of a fresh profile";
    engine::InputSystem::Current().TapAction(engine::InputAction::Fire);
    engine.RunFor(0.1);
    EXPECT_EQ(text.text, "29/180");
}

TEST_F(ReticleContentTest, TheUseKeyOnLevelTwosFriendlySoldierMakesItFollow) {
    LoadMission("DreamLand", 2);
    engine.RunFor(1.0);
    engine::GameObject* friendly = engine::GameObject::Find("Friendly Soldier");
    ASSERT_NE(friendly, nullptr);
    auto* brain = friendly->GetComponent<engine::NpcBrain>();
    // Aims again before every frame, because each correction is relative to where the camera
    // points at that moment.
    for (int frame = 0; frame < 30; ++frame) {
        LookAt(friendly->transform().position() + Vector3(0.0f, 1.2f, 0.0f));
        engine.Step(engine.frameSeconds());
    }
    EXPECT_EQ(Player().crosshairUiImage->sprite, Player().pickupReticle) << "the use reticle over a friend";
    EXPECT_FALSE(brain->following);
    // The key stays down for several frames, so an order repeated on each held frame could switch
    // following off again.
    engine::InputSystem::Current().PressAction(engine::InputAction::Use);
    engine.RunFor(0.2);
    engine::InputSystem::Current().ReleaseAction(engine::InputAction::Use);
    engine.RunFor(0.2);
    EXPECT_TRUE(brain->following) << "one press, one order";
}

}  // namespace
