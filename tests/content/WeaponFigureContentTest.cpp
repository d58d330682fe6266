// The game's weapons as the player sees them: every weapon of the catalogue but the bare hand
// has a model, and level 3's mounted gun is drawn in the player's hands, kicking and flashing.

#include <gtest/gtest.h>

#include "content/MenuFixture.h"
#include "content/WeaponCatalogue.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "player/FPSPlayer.h"
#include "profile/WeaponSlots.h"
#include "session/GameManager.h"

namespace {

class WeaponFigureContentTest : public test::MenuFixture {
protected:
    // Goes through the GameManager singleton, so it may be called only after LoadMission has
    // brought up a level.
    engine::WeaponInventory& Inventory() const {
        return *GameManager::Instance->fpsPlayerComponent->WeaponInventoryComponent;
    }
};

TEST_F(WeaponFigureContentTest, EveryWeaponButTheHandHasAModel) {
    LoadMission("DreamLand", 1);
    for (const WeaponRow& row : WeaponCatalogue::Rows()) {
        SCOPED_TRACE(row.name);
        const engine::WeaponUnit* unit = Inventory().UnitAt(row.slot);
        ASSERT_NE(unit, nullptr);
        // Comparing the two truths checks both directions: a Hand row with a model fails just as
        // any other row without one does.
        EXPECT_EQ(unit->transform().Find("Weapon Model") != nullptr, row.kind != WeaponKind::Hand);
    }
}

TEST_F(WeaponFigureContentTest, TheMountedGunOfLevelThreeIsHeldAndFiresWithKickAndFlash) {
    LoadMission("DreamLand", 3);
    engine.RunFor(0.2);
    engine::GameObject* cutscene = engine::GameObject::Find("Cutscene Canvas");
    ASSERT_NE(cutscene, nullptr);
    // The mission opens on a cutscene, which is skipped here; the two seconds that follow let play
    // begin with the mounted gun in hand.
    ASSERT_TRUE(ButtonAt(*cutscene, "BtnSkipCutScene")->Click());
    engine.RunFor(2.0);
    ASSERT_EQ(Inventory().currentWeapon, WeaponSlots::kMountedGun);
    const auto& figure = *Inventory().GetComponent<engine::WeaponFigure>();
    EXPECT_TRUE(figure.modelShown());
    EXPECT_TRUE(Inventory().CurrentUnit()->transform().Find("Weapon Model")->gameObject().activeInHierarchy());

    engine::InputSystem::Current().TapAction(engine::InputAction::Fire);
    // Only a single frame is run after the tap, so that flash and kick are read right at the shot.
    // A longer run could let them fade and fail the checks below.
    engine.Step(engine.frameSeconds());
    EXPECT_TRUE(figure.muzzleFlashShown());
    EXPECT_GT(figure.kick(), 0.5f);
}

}  // namespace
