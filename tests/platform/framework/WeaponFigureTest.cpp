// The player's weapon as drawn: the figure's pose follows the held weapon's shots, reloads,
// switches and swings, and a sniper rifle's scope replaces its model only while aimed.
#include <algorithm>
#include <vector>

#include "PlayerFixture.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"

using namespace engine;

namespace {

class WeaponFigures : public test::PlayerTest {
protected:
    WeaponFigures() { engine.RunFor(0.6); }  // the first weapon is up

    WeaponFigure& figure() { return *inventory->GetComponent<WeaponFigure>(); }
    void Frame() { engine.Step(engine.frameSeconds()); }
    // The drawn pieces of the weapon in `slot`, all of them hidden or shown.
    std::vector<MeshRenderer*> Pieces(int slot) {
        std::vector<MeshRenderer*> pieces;
        Transform* model = Unit(slot).transform().Find("Weapon Model");
        for (MeshRenderer* renderer : model->gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
            if (renderer->material.emission == 0.0f) pieces.push_back(renderer);
        }
        return pieces;
    }
    bool AllPiecesHidden(int slot) {
        const auto pieces = Pieces(slot);
        return !pieces.empty() &&
               std::ranges::all_of(pieces, [](const MeshRenderer* piece) { return piece->material.color.a == 0.0f; });
    }
};

TEST_F(WeaponFigures, EachWeaponWithAShapeHasAModelOnThePlayersWeaponLayer) {
    for (const int slot : {PlayerBuilder::kKnifeSlot, PlayerBuilder::kPistolSlot, PlayerBuilder::kRifleSlot,
                           PlayerBuilder::kGrenadeSlot}) {
        SCOPED_TRACE(slot);
        const auto pieces = Pieces(slot);
        ASSERT_GE(pieces.size(), 3u);
        for (const MeshRenderer* piece : pieces) EXPECT_EQ(piece->gameObject().layer(), WorldLayers::kPlayerWeapons);
        EXPECT_TRUE(Unit(slot).gameObject().GetComponentsInChildren<Collider>(true).empty());
    }
    EXPECT_EQ(Unit(PlayerBuilder::kUnarmedSlot).transform().Find("Weapon Model"), nullptr);
    EXPECT_TRUE(figure().modelShown());
}

// A shot kicks the pistol back at once and shows the flash for about 50 ms; the kick then dies away.
TEST_F(WeaponFigures, AShotKicksAndFlashesThenTheKickDecays) {
    const Transform& model = *Unit(PlayerBuilder::kPistolSlot).transform().Find("Weapon Model");
    const Vector3 rest = model.localPosition();
    EXPECT_FALSE(figure().muzzleFlashShown());
    Tap(InputAction::Fire);
    ASSERT_EQ(Unit(PlayerBuilder::kPistolSlot).bulletsLeft, 11);
    EXPECT_TRUE(figure().muzzleFlashShown());
    EXPECT_FLOAT_EQ(figure().kick(), 1.0f);
    EXPECT_LT(model.localPosition().z, rest.z - 0.02f) << "pushed back toward the eye";
    Frame();
    EXPECT_TRUE(figure().muzzleFlashShown());
    engine.RunFor(WeaponFigure::kMuzzleFlashSeconds);
    EXPECT_FALSE(figure().muzzleFlashShown());
    float last = figure().kick();
    for (int frame = 0; frame < 15; ++frame) {
        Frame();
        EXPECT_LT(figure().kick(), last);
        last = figure().kick();
    }
    EXPECT_LT(figure().kick(), 0.02f);
    EXPECT_NEAR(model.localPosition().z, rest.z, 1e-3f);
}

// The dip starts with the reload, holds through it and is gone when the magazine is full.
TEST_F(WeaponFigures, TheReloadMotionSpansTheReloadTime) {
    WeaponUnit& pistol = Unit(PlayerBuilder::kPistolSlot);
    Tap(InputAction::Fire);
    engine.RunFor(0.3);
    Tap(InputAction::Reload);
    ASSERT_TRUE(pistol.reloading);
    const float start = pistol.reloadStartTime;
    float least = 1.0f;
    while (pistol.reloading) {
        Frame();
        const float share = (Time::time() - start) / pistol.reloadTime;
        if (pistol.reloading && share > 0.1f && share < 0.9f) least = std::min(least, figure().reloadDip());
    }
    EXPECT_GT(least, 0.3f) << "the weapon stays down through the reload";
    EXPECT_EQ(pistol.bulletsLeft, 12);
    Frame();
    EXPECT_EQ(figure().reloadDip(), 0.0f);
}

// Over a switch the held pistol goes down, then the knife comes up, each over half the switch time.
TEST_F(WeaponFigures, SwitchingLowersTheHeldWeaponThenRaisesTheNext) {
    EXPECT_EQ(figure().lowered(), 0.0f);
    input().SelectWeapon(PlayerBuilder::kKnifeSlot);
    float pistolLowest = 0.0f;  // the most the pistol went down
    float knifeFirst = -1.0f;   // how far down the knife came in
    float last = 0.0f;
    while (inventory->switching || inventory->currentWeapon != PlayerBuilder::kKnifeSlot) {
        Frame();
        const float lowered = figure().lowered();
        if (inventory->currentWeapon == PlayerBuilder::kPistolSlot) {
            EXPECT_GE(lowered, last) << "lowering the pistol";
            pistolLowest = std::max(pistolLowest, lowered);
        } else if (knifeFirst < 0.0f) {
            knifeFirst = lowered;
        } else {
            EXPECT_LE(lowered, last) << "raising the knife";
        }
        last = lowered;
    }
    EXPECT_GT(pistolLowest, 0.8f);
    EXPECT_GT(knifeFirst, 0.9f);
    Frame();
    EXPECT_EQ(figure().lowered(), 0.0f);
    EXPECT_TRUE(figure().modelShown());
}

TEST_F(WeaponFigures, TheKnifeSwingsOutAndBackAndNeverFlashes) {
    Hold(PlayerBuilder::kKnifeSlot);
    Tap(InputAction::Fire);
    float peak = 0.0f;
    for (double t = 0.0; t < 2.0 * Unit(PlayerBuilder::kKnifeSlot).meleeSwingDelay; t += engine.frameSeconds()) {
        Frame();
        peak = std::max(peak, figure().swing());
        EXPECT_FALSE(figure().muzzleFlashShown());
    }
    EXPECT_GT(peak, 0.9f);
    engine.RunFor(0.1);
    EXPECT_EQ(figure().swing(), 0.0f);
}

// The weapon sways side to side with the steps while the player walks, and comes to rest once
// the player stands; being placed elsewhere is no step.
TEST_F(WeaponFigures, WalkingBobsTheWeaponAndStandingLetsItRest) {
    const Transform& model = *Unit(PlayerBuilder::kPistolSlot).transform().Find("Weapon Model");
    const auto sway = [&](double seconds) {
        float least = model.localPosition().x;
        float most = least;
        for (double t = 0.0; t < seconds; t += engine.frameSeconds()) {
            Frame();
            least = std::min(least, model.localPosition().x);
            most = std::max(most, model.localPosition().x);
        }
        return most - least;
    };
    EXPECT_LT(sway(0.5), 1e-4f) << "standing";
    player->GetComponent<Rigidbody>()->SetPosition(Vector3(20.0f, 0.9f, 20.0f));  // placed, as on a mount
    EXPECT_LT(sway(0.5), 1e-4f) << "placed elsewhere";
    input().SetMoveStick(Vector2(0, 1));
    sway(0.5);  // into the stride
    EXPECT_GT(sway(1.0), 0.01f) << "walking";
    input().SetMoveStick(Vector2(0, 0));
    engine.RunFor(1.5);
    EXPECT_LT(sway(0.5), 1e-3f) << "standing again";
}

// Aimed, a sniper rifle shows its scope in place of its model; lowered, the model is back. A rifle
// aimed keeps its model.
TEST_F(WeaponFigures, TheScopeShowsOnlyWhileASniperRifleIsAimed) {
    WeaponUnit& sniper = PlayerBuilder::AddWeapon(*inventory, "Sniper", WeaponKind::Sniper);
    sniper.owned = true;
    Unit(PlayerBuilder::kRifleSlot).owned = true;
    struct Case {
        int slot;
        bool scoped;
    };
    for (const Case c : {Case{sniper.weaponNumber, true}, Case{PlayerBuilder::kRifleSlot, false}}) {
        SCOPED_TRACE(c.slot);
        Hold(c.slot);
        EXPECT_FALSE(figure().scopeShown());
        figure().aimed = true;
        engine.RunFor(WeaponFigure::kAimSeconds + 0.05);
        EXPECT_EQ(figure().aimBlend(), 1.0f);
        EXPECT_EQ(figure().scopeShown(), c.scoped);
        EXPECT_EQ(figure().modelShown(), !c.scoped);
        EXPECT_EQ(AllPiecesHidden(c.slot), c.scoped);
        Tap(InputAction::Fire);
        EXPECT_EQ(figure().muzzleFlashShown(), !c.scoped);
        figure().aimed = false;
        engine.RunFor(WeaponFigure::kAimSeconds + 0.05);
        EXPECT_EQ(figure().aimBlend(), 0.0f);
        EXPECT_FALSE(figure().scopeShown());
        EXPECT_FALSE(AllPiecesHidden(c.slot));
    }
}

}  // namespace
