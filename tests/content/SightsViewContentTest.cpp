// Aiming down sights in a level: the view narrows by the held weapon's zoom factor from the
// settings' field of view and widens back when the sights come down; a sniper rifle's sights
// show the scope overlay instead of the rifle.

#include "content/ContentFixture.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Camera.h"
#include "player/FPSPlayer.h"
#include "player/SightsView.h"
#include "player/ViewSettings.h"
#include "profile/WeaponSlots.h"
#include "session/GameManager.h"

namespace {

constexpr float kStoredFieldOfView = 80.0f;
constexpr int kSniperSlot = 13;

class SightsViewContentTest : public test::ContentFixture {
protected:
    void SetUp() override {
        engine::Prefs().SetFloat(Keys::SettingsFieldOfView, kStoredFieldOfView);
        LoadMission("DreamLand", 1);
        engine.RunFor(1.0);  // the weapon is drawn
        player = GameManager::Instance->fpsPlayerComponent.Get();
        player->SightsControllerComponent->zoomMode = engine::SightsController::ZoomMode::Toggle;
        camera = engine::Camera::main();
    }
    // A tap of the zoom key, then long enough for the sights to come up or down.
    void ToggleSights() {
        engine::InputSystem::Current().TapKey(engine::KeyCode::Mouse1);
        engine.RunFor(engine::WeaponFigure::kAimSeconds + 0.1);
    }
    const engine::Image& Scope() const { return *camera->GetComponent<SightsView>()->scope; }

    FPSPlayer* player = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(SightsViewContentTest, AimingNarrowsTheSettingsFieldOfViewByTheWeaponsZoomAndLoweringWidensIt) {
    ASSERT_FLOAT_EQ(camera->fieldOfView, kStoredFieldOfView);
    const float zoom = player->WeaponUnitComponent()->zoomSensitivity;
    ASSERT_LT(zoom, 1.0f);
    engine::InputSystem::Current().TapKey(engine::KeyCode::Mouse1);
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    ASSERT_TRUE(player->zoomed);
    EXPECT_LT(camera->fieldOfView, kStoredFieldOfView) << "narrowing";
    EXPECT_GT(camera->fieldOfView, kStoredFieldOfView * zoom) << "smoothly, not at once";
    engine.RunFor(engine::WeaponFigure::kAimSeconds);
    EXPECT_FLOAT_EQ(camera->fieldOfView, kStoredFieldOfView * zoom);

    engine::Prefs().SetFloat(Keys::SettingsFieldOfView, 90.0f);  // the settings screen, while aiming
    ViewSettings::ApplyToPlayer();
    engine.Step(engine.frameSeconds());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f * zoom);

    ToggleSights();
    ASSERT_FALSE(player->zoomed);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(ViewSettings::StoredFieldOfView(), 90.0f);
    EXPECT_EQ(Scope().color.a, 0.0f) << "no scope on a pistol";
}

TEST_F(SightsViewContentTest, ASniperRiflesSightsShowTheScopeInPlaceOfTheRifle) {
    engine::WeaponInventory& inventory = *player->WeaponInventoryComponent;
    inventory.UnitAt(kSniperSlot)->owned = true;
    engine::InputSystem::Current().SelectWeapon(kSniperSlot);
    engine.RunFor(1.0);
    ASSERT_EQ(inventory.currentWeapon, kSniperSlot);
    const auto* figure = inventory.GetComponent<engine::WeaponFigure>();
    EXPECT_EQ(Scope().color.a, 0.0f);
    ToggleSights();
    ASSERT_TRUE(player->zoomed);
    EXPECT_EQ(Scope().color.a, 1.0f);
    EXPECT_FALSE(figure->modelShown());
    ToggleSights();
    EXPECT_EQ(Scope().color.a, 0.0f);
    EXPECT_TRUE(figure->modelShown());
}

}  // namespace
