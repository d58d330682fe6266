/*
 * Follows an ammunition count from a weapon to the text on the HUD. The publisher copies it from
 * the weapon into the shared `Constants`, and the feed hands it to the readout. The tests set the
 * weapon's fields, run frames and check both `Constants` and the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/framework/AmmoReadout.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/ui/Text.h"
#include "player/AmmoPublisher.h"
#include "player/AmmoReadoutFeed.h"
#include "profile/Constants.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

using engine::GameObject;

namespace {

// A held weapon with its publisher, and the HUD's readout with its feed.
class AmmoReadoutTest : public ::testing::Test {
protected:
    AmmoReadoutTest() {
        test::ResetConstants();
        GameObject* weaponObj = GameObject::Create("Weapon");
        weapon = weaponObj->AddComponent<engine::WeaponUnit>();
        weaponObj->AddComponent<AmmoPublisher>();
        GameObject* hud = GameObject::Create("AmmoReadout");
        text = hud->AddComponent<engine::Text>();
        hud->AddComponent<AmmoReadoutFeed>();
        readout = hud->AddComponent<engine::AmmoReadout>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(engine.frameSeconds());
    }

    engine::Engine engine{test::FramesAt50Hz()};
    engine::WeaponUnit* weapon = nullptr;
    engine::Text* text = nullptr;
    engine::AmmoReadout* readout = nullptr;
};

TEST_F(AmmoReadoutTest, AFirearmPublishesAndTheReadoutShowsItWithOrWithoutTheMagazines) {
    struct Case {
        bool showMags;
        const char* shown;
    };
    for (const Case& c : {Case{true, "30/90"}, Case{false, "30"}}) {
        SCOPED_TRACE(c.shown);
        readout->showMags = c.showMags;
        // The count is 30 in both cases, so without forgetting the last one shown the readout
        // would see no change and keep the old text.
        readout->lastBullets = engine::AmmoReadout::kNeverShown;
        weapon->bulletsLeft = 30;
        weapon->ammo = 90;
        // Two frames let the value pass through `Constants` to the text whichever component runs
        // first.
        Frames(2);
        EXPECT_EQ(Constants.bulletsLeft, 30);
        EXPECT_EQ(Constants.totalAmmo, 90);
        EXPECT_EQ(text->text, c.shown);
    }
    weapon->bulletsLeft = 7;
    Frames(2);
    EXPECT_EQ(text->text, "7") << "a changed count is written at once";
}

// A swing delay above zero marks a melee weapon and the flag marks bare hands. Their zero counts
// must not replace the 12 and 48 already published.
TEST_F(AmmoReadoutTest, AMeleeWeaponOrBareHandsLeaveTheLastFirearmsValues) {
    weapon->bulletsLeft = 12;
    weapon->ammo = 48;
    Frames(2);
    struct Case {
        const char* name;
        float swingDelay;
        bool unarmed;
    };
    for (const Case& c : {Case{"melee", 0.25f, false}, Case{"unarmed", 0.0f, true}}) {
        SCOPED_TRACE(c.name);
        weapon->meleeSwingDelay = c.swingDelay;
        weapon->unarmed = c.unarmed;
        weapon->bulletsLeft = 0;
        weapon->ammo = 0;
        Frames(2);
        EXPECT_EQ(Constants.bulletsLeft, 12);
        EXPECT_EQ(Constants.totalAmmo, 48);
        EXPECT_EQ(text->text, "12/48");
    }
}

}  // namespace
