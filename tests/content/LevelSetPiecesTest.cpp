/*
 * Plays the scripted openings and the mounted gun emplacement of mission levels, and checks which
 * HUD layout and weapon slot the player ends up with. Each test loads a level, then either skips
 * its cutscene through the on-screen button or lets it run. The results are read from the HUD
 * listener and the player's weapon inventory, both reached through static instances that belong to
 * the level just loaded. The waits are in game seconds and follow the scripted delays, so a change
 * to those delays has to be matched here.
 */
#include <gtest/gtest.h>

#include "combat/SpawnManagerLevels.h"
#include "content/ContentFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "player/FPSPlayer.h"
#include "profile/WeaponSlots.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

namespace {

class LevelSetPiecesTest : public test::ContentFixture {
protected:
    // Presses the cutscene's skip button once the cutscene has hidden the HUD.
    void SkipCutscene() {
        engine.RunFor(0.2);
        auto* skip = engine::GameObject::Find("BtnSkipCutScene")->GetComponent<engine::Button>();
        ASSERT_TRUE(skip->IsInteractable());
        ASSERT_TRUE(skip->Click());
        // Leaves time for the hand-back, which the timed cases below expect within 0.7 seconds of
        // the click.
        engine.RunFor(1.0);
    }
    // A layout that is missing counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& layout) { return layout && layout->activeSelf(); }
    static int HeldSlot() { return GameManager::Instance->fpsPlayerComponent->WeaponInventoryComponent->currentWeapon; }
};

TEST_F(LevelSetPiecesTest, SkippingHandsLevelThreeToTheMountedGunAndOtherLevelsToTheSavedWeapon) {
    // Level 3 comes first, so level 1 also proves that the mounted gun does not carry over into
    // the next level.
    for (const int level : {3, 1}) {
        LoadMission("DreamLand", level);
        SkipCutscene();
        const HudMenuListener& hud = *HudMenuListener::Instance;
        EXPECT_EQ(HeldSlot(), level == 3 ? WeaponSlots::kMountedGun : 2) << "level " << level;
        EXPECT_EQ(Shown(hud.HUD_MountedGun), level == 3) << "level " << level;
        EXPECT_EQ(Shown(hud.HUD_Main), level != 3) << "level " << level;
    }
}

TEST_F(LevelSetPiecesTest, WatchedOpeningOfLevelOneHandsBackAfterTheBodyWakes) {
    LoadMission("DreamLand", 1);
    engine.RunFor(2.0);
    EXPECT_FALSE(Shown(HudMenuListener::Instance->HUD_Main));
    engine.RunFor(3.5);
    EXPECT_TRUE(Shown(HudMenuListener::Instance->HUD_Main));
    EXPECT_EQ(HeldSlot(), 2);
}

// Until the HUD is back the Skip button is on screen, whether the opening is watched or skipped,
// in level 1 also while the body wakes, where Skip hands back at once instead of after the waking.
TEST_F(LevelSetPiecesTest, TheSkipButtonStaysOnScreenUntilTheHudIsBack) {
    struct Case {
        int level;
        double skipAt;  // seconds into the level; negative: watched to the end
        double backBy;  // the HUD is back by then
    };
    // A negative skip time never passes the check in the loop, so that case is watched to its end.
    // The last case skips at 3.0 and wants the HUD by 3.7, well before the 5.2 allowed when
    // watching.
    for (const Case c : {Case{1, -1.0, 5.2}, Case{1, 0.2, 0.9}, Case{3, 0.2, 0.9}, Case{1, 3.0, 3.7}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", skip at " << c.skipAt);
        LoadMission("DreamLand", c.level);
        const HudMenuListener& hud = *HudMenuListener::Instance;
        const auto hudBack = [&hud] { return Shown(hud.HUD_Main) || Shown(hud.HUD_MountedGun); };
        bool skipped = false;
        // The 8 second limit ends the loop if the HUD never returns, and the time check after it
        // then fails.
        while (!hudBack() && engine::Time::timeSinceLevelLoad() < 8.0f) {
            engine::GameObject* skip = engine::GameObject::Find("BtnSkipCutScene");
            ASSERT_NE(skip, nullptr) << "neither the HUD nor Skip at " << engine::Time::timeSinceLevelLoad();
            // Keeps the result of the click, so a click that is refused is tried again on the next
            // frame.
            if (c.skipAt >= 0.0 && !skipped && engine::Time::timeSinceLevelLoad() >= c.skipAt)
                skipped = skip->GetComponent<engine::Button>()->Click();
            engine.Step(engine.frameSeconds());
        }
        EXPECT_LT(engine::Time::timeSinceLevelLoad(), c.backBy);
        engine.Step(engine.frameSeconds());
        EXPECT_EQ(engine::GameObject::Find("BtnSkipCutScene"), nullptr) << "Skip goes with the HUD's return";
        EXPECT_EQ(Shown(hud.HUD_MountedGun), c.level == 3);
    }
}

TEST_F(LevelSetPiecesTest, TheEmplacementZoneMountsOnceThenTheGunIsLeftForTheRifle) {
    LoadMission("DreamLand", 3);
    SkipCutscene();
    engine::GameObject* zone = engine::GameObject::Find("MountedGunZone");
    auto* body = GameManager::Instance->fpsRoot->GetComponent<engine::Rigidbody>();
    // Taken before the zone is entered, because the wave is measured as an increase over this
    // count.
    const int spawned = Constants.enemiesSpawned;
    body->SetPosition(zone->transform().position());
    // The zone switches its collider off when it is used, which marks the moment the following
    // waits count from: the gun is up by 0.55 seconds and the wave by 0.55 + 3.1 = 3.65.
    engine.RunUntil([zone] { return !zone->GetComponent<engine::Collider>()->enabled(); }, 2.0);
    const float used = engine::Time::time();
    EXPECT_FALSE(engine::GameObject::Find("Mounted Gun Stand")) << "the stand-alone gun is hidden";
    engine.RunFor(0.55);
    EXPECT_TRUE(Shown(HudMenuListener::Instance->HUD_MountedGun));
    EXPECT_EQ(HeldSlot(), WeaponSlots::kMountedGun);
    engine.RunFor(3.1);
    EXPECT_GE(Constants.enemiesSpawned, spawned + 1) << "a fresh wave, " << engine::Time::time() - used << " s on";

    auto* leave = engine::GameObject::Find("BtnUnMount")->GetComponent<engine::Button>();
    ASSERT_TRUE(leave->Click());
    engine.RunFor(1.6);
    EXPECT_TRUE(Shown(HudMenuListener::Instance->HUD_Main));
    EXPECT_EQ(HeldSlot(), WeaponSlots::kHandBack);
    // Moves the player out and back in, since a body that stays inside would not enter the zone
    // anew. The 1.5 seconds that follow outlast the 0.55 the first mounting was given, so a second
    // one would show.
    body->SetPosition(zone->transform().position() + engine::Vector3(0, 0, 3));
    engine.RunFor(0.3);
    body->SetPosition(zone->transform().position());
    engine.RunFor(1.5);
    EXPECT_EQ(HeldSlot(), WeaponSlots::kHandBack) << "the zone serves once";
}

}  // namespace
