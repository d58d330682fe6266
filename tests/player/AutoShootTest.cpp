/*
 * Checks that holding the view on an enemy fires the weapon without any key. A tagged box ahead of
 * the camera plays the enemy, and changing its tag turns it into a wall. Results are read from the
 * weapon's remaining bullets and the crosshair's colour, while `Constants.autoShoot` switches the
 * feature.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"
#include "player/AutoShoot.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"
#include "support/PlayerOnFloor.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Auto-shoot paints red or white, so a crosshair that is still blue has not been touched.
const Color kBlue{0.0f, 0.0f, 1.0f};

// The framework's player on a floor, holding the pistol with auto-shoot beside it, and a box straight ahead.
// The crosshair belongs to an FPSPlayer that is switched off, so only auto-shoot colours it.
class AutoShootTest : public ::testing::Test {
protected:
    AutoShootTest() {
        test::ResetConstants();
        // Keeps preferences in memory, so that no stored setting leaks into the test.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        root = test::PlayerOnFloor();
        engine.RunFor(1.0);  // the pistol is raised and the player stands on the floor
        weapon = root->GetComponentInChildren<engine::WeaponInventory>()->CurrentUnit();
        GameObject* hud = GameObject::Create("Crosshair owner");
        crosshairOwner = hud->AddComponent<FPSPlayer>();
        crosshairOwner->SetEnabled(false);
        crosshairOwner->crosshairUiImage = hud->AddComponent<engine::Image>();
        crosshairOwner->crosshairUiImage->color = kBlue;
        auto* autoShoot = weapon->gameObject().AddComponent<AutoShoot>();
        autoShoot->FPSPlayerComponent = crosshairOwner;
        const engine::Transform& camera = engine::Camera::main()->transform();
        box = GameObject::Create("Target");
        // Placed from the camera after the player has settled, so the view's ray meets the box,
        // whose near face is 5 m away.
        box->transform().SetPosition(camera.position() + camera.forward() * 6.0f);
        box->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2.0f));
        box->SetTag("HitBox");
    }

    void RunFor(double seconds) { engine.RunFor(seconds); }
    // Valid as long as the pistol does not reload; these tests fire at most 4 of its 12 rounds.
    int Shots() const { return kLoaded - weapon->bulletsLeft; }
    Color CrosshairColor() const { return crosshairOwner->crosshairUiImage->color; }

    static constexpr int kLoaded = 12;
    engine::Engine engine{test::FramesAt50Hz()};
    GameObject* root = nullptr;
    engine::WeaponUnit* weapon = nullptr;
    FPSPlayer* crosshairOwner = nullptr;
    GameObject* box = nullptr;
};

TEST_F(AutoShootTest, OnAnEnemyItFiresAfterTheDelayAndAWallRestartsIt) {
    Constants.autoShoot = true;
    RunFor(0.08);
    EXPECT_EQ(Shots(), 0) << "no shot in the first 0.1 s";
    EXPECT_EQ(CrosshairColor(), kBlue);
    RunFor(0.06);
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(CrosshairColor(), Color::red);
    RunFor(0.5);
    EXPECT_EQ(Shots(), 3) << "asked every frame, the pistol fires each time its 0.25 s have passed";

    box->SetTag("Untagged");  // a wall
    RunFor(0.02);
    EXPECT_EQ(CrosshairColor(), Color::white);
    // "Flesh" counts as an enemy just as "HitBox" does. The single frame on the wall was enough to
    // restart the delay.
    box->SetTag("Flesh");
    RunFor(0.08);
    EXPECT_EQ(Shots(), 3) << "the delay started over";
    RunFor(0.2);
    EXPECT_EQ(Shots(), 4);
}

// Switched off, it leaves the crosshair alone altogether instead of painting it white.
TEST_F(AutoShootTest, SwitchedOffItNeitherFiresNorColoursTheCrosshair) {
    Constants.autoShoot = false;
    RunFor(1.0);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(CrosshairColor(), kBlue);
}

}  // namespace
