/*
 * Builds the game's scenes, level layouts and menu resources and checks that they are complete and
 * wired, rather than how they play. Most tests load a mission or instantiate a resource, let some
 * frames run so that the components can set themselves up, and then read the references and
 * buttons found there. The layout tests go to LevelLayout directly with the seeds of the scene
 * palettes, so they cover the levels without loading a scene for each. Preferences and Constants
 * outlast a single object, so a test that depends on them sets them before the load that reads
 * them.
 */
#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "content/LevelLayout.h"
#include "content/MissionScene.h"
#include "content/WeaponCatalogue.h"
#include "menus/LevelClearMenuScript.h"
#include "menus/RewardedAdA.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/framework/HealthReadout.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/kits/MobilePostEffects.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "player/FPSPlayer.h"
#include "player/LevelLoadFade.h"
#include "profile/ModeTable.h"
#include "profile/WeaponSlots.h"
#include "screens/HudMenuListener.h"
#include "screens/LevelFailListener.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Searches hidden parts too, which the `true` asks for, so a button on a closed panel is found as
// well. It compares the object's own name, not a path, and the first match wins; the result is
// null when no button has that name.
engine::Button* ButtonNamed(const GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject().name() == name) return button;
    }
    return nullptr;
}

// Walks the transforms because every object has one, which makes this a walk over all objects
// below the root, hidden ones included.
std::vector<GameObject*> TaggedBelow(const GameObject& root, std::string_view tag) {
    std::vector<GameObject*> found;
    for (engine::Transform* part : root.GetComponentsInChildren<engine::Transform>(true)) {
        if (part->gameObject().CompareTag(tag)) found.push_back(&part->gameObject());
    }
    return found;
}

class ContentBuildTest : public test::ContentFixture {};

TEST_F(ContentBuildTest, EverySceneAndResourceBuildsWithoutErrors) {
    // Starts capturing before the first load, so that errors from every build below end up in the
    // one check at the end.
    engine::LogCapture log;
    for (const ScenePalette& palette : MissionScene::Palettes()) {
        LoadMission(palette.scene, 1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, palette.scene);
        EXPECT_NE(GameObject::Find("Level 1"), nullptr) << palette.scene;
        engine.RunFor(1.0);
    }
    for (const char* path : {"Menus/LevelCLearMenu", "Menus/LevelFailMenu", "Menus/ChallangeCompleted",
                             "Menus/HeadShot", "Menus/ScoreCounterTop", "AdsManager"}) {
        EXPECT_NE(engine::Resources::Instantiate(path), nullptr) << path;
    }
    engine.RunFor(1.0);
    Constants.selectedMode = 0;  // a loading scene with no map to load
    engine::SceneManager::LoadScene("Loading");
    engine.RunFor(0.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Loading");
    // Only lines that begin with "error" fail the test; other log output is allowed.
    for (const std::string& line : log.Lines()) EXPECT_FALSE(line.starts_with("error")) << line;
}

TEST_F(ContentBuildTest, EveryLevelHasOnePlayerSpawnAndClearWalksFromItsEnemySpawns) {
    for (const ScenePalette& palette : MissionScene::Palettes()) {
        // The number of levels comes from the palette's own mode, so a level added to the mode
        // table is covered here without a change. Each palette's mode has to be in that table, as
        // the result of Find is used unchecked.
        for (int level = 1; level <= ModeTable::Find(palette.mode)->levelCount; ++level) {
            SCOPED_TRACE(std::string(palette.scene) + " level " + std::to_string(level));
            GameObject* root = engine::Object::Instantiate(LevelLayout::Make(palette.layoutSeed, level, {}));
            engine.Step(engine.frameSeconds());
            const auto players = TaggedBelow(*root, LevelLayout::kPlayerSpawnerTag);
            const auto enemies = TaggedBelow(*root, LevelLayout::kEnemySpawnerTag);
            // An ASSERT, because players[0] is read next and would be out of range on an empty
            // list.
            ASSERT_EQ(players.size(), 1u);
            EXPECT_GE(enemies.size(), 3u);
            EXPECT_LE(enemies.size(), 6u);
            const Vector3 player = players[0]->transform().position();
            for (const GameObject* spawner : enemies) {
                // The ray starts 1.6 above the spawn point, while the distance below leaves height
                // out: offsets of 3 and 4 along x and z count as 5 whatever the height.
                const Vector3 eye = spawner->transform().position() + Vector3(0.0f, 1.6f, 0.0f);
                const float ground = glm::length(glm::vec2(player.x - eye.x, player.z - eye.z));
                EXPECT_GE(ground, LevelLayout::kMinSpawnDistance);
                EXPECT_LE(ground, LevelLayout::kMaxSpawnDistance);
                // The ray is exactly as long as the way to the player, so a wall behind the player
                // does not count as blocking. Triggers are ignored because they do not stand in
                // the way.
                const auto blocked = engine::Physics::Raycast(
                    eye, glm::normalize(player - eye), glm::length(player - eye), engine::Physics::DefaultRaycastLayers,
                    engine::QueryTriggerInteraction::Ignore);
                // The message reads `blocked` only when there is a hit: googletest evaluates what
                // is streamed into a check only if the check fails.
                EXPECT_FALSE(blocked.has_value()) << "blocked by " << blocked->collider->gameObject().name();
            }
            // The level is removed, and a frame run, before the next one is built in the same
            // place; cover left standing would block the next level's rays.
            engine::Object::Destroy(root);
            engine.Step(engine.frameSeconds());
        }
    }
}

TEST_F(ContentBuildTest, LayoutsRepeatForOneLevelAndDifferBetweenLevelsAndScenes) {
    // Compares plans, which needs no objects in the scene. The spawn positions must match exactly,
    // so a plan may depend on nothing but its seed and level.
    const auto spawns = [](int seed, int level) { return LevelLayout::Plan(seed, level).enemySpawns; };
    const int seed = MissionScene::Palettes()[0].layoutSeed;
    EXPECT_EQ(spawns(seed, 5), spawns(seed, 5));
    EXPECT_NE(spawns(seed, 5), spawns(seed, 6));
    EXPECT_NE(spawns(seed, 5), spawns(MissionScene::Palettes()[1].layoutSeed, 5));
    int covers = 0;
    for (int level = 1; level <= ModeTable::kModes[0].levelCount; ++level) {
        covers += static_cast<int>(LevelLayout::Plan(seed, level).covers.size());
    }
    // This is an average over the mode, not a minimum for each level: ten levels would need 20
    // covers in total, and one of them could have a single cover if others had more.
    EXPECT_GE(covers, 2 * ModeTable::kModes[0].levelCount);  // the clearance rule leaves most cover standing
}

TEST_F(ContentBuildTest, TheHudAndThePlayerHaveEveryElementTheyName) {
    // Stored before the load, so that the level opens with medkits in stock; the press below then
    // brings 2 down to 1.
    engine::Prefs().SetInt(Keys::TotalMedkits, 2);
    LoadMission("TheArena", 2);  // a level that opens without a cutscene
    HudMenuListener* hud = HudMenuListener::Instance.Get();
    ASSERT_NE(hud, nullptr);
    for (const auto* text :
         {hud->enemiesRemainingText.Get(), hud->totalEnemiesText.Get(), hud->sceneNumText.Get(),
          hud->levelNumText.Get(), hud->medkitsRemainingText.Get(), hud->grenadesRemainingText.Get()}) {
        EXPECT_NE(text, nullptr);
    }
    // A braced list in a range-based for needs a single element type, so the objects are checked
    // in a loop apart from the texts.
    for (const auto* object : {hud->AutoOn.Get(), hud->AutoOff.Get(), hud->HUD_Main.Get(), hud->HUD_MountedGun.Get(),
                               hud->btnUse.Get(), hud->rotatingGunEmersiveUI.Get(), hud->dialogueBox.Get()}) {
        EXPECT_NE(object, nullptr);
    }
    EXPECT_NE(hud->dialogueBox->transform().GetChild(0)->gameObject().GetComponent<engine::Text>(), nullptr);
    EXPECT_FALSE(hud->rotatingGunEmersiveUI->activeSelf());
    EXPECT_EQ(hud->totalEnemiesText->text, "/6");

    // The controls the bot presses by name reach the HUD's operations.
    engine::Button* medkit = ButtonNamed(hud->gameObject(), "BtnMedkit");
    ASSERT_NE(medkit, nullptr);
    EXPECT_TRUE(medkit->Click());
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalMedkits, 0), 1);
    ASSERT_NE(ButtonNamed(hud->gameObject(), "BtnPause"), nullptr);
    // Checks the wiring by its listener count instead of a press, which leaves the level running
    // for the checks that follow.
    EXPECT_EQ(ButtonNamed(hud->gameObject(), "BtnPause")->onClick.listenerCount(), 1);
    // AutoOn is the button shown while automatic fire is on, so pressing it turns the setting off.
    EXPECT_TRUE(ButtonNamed(hud->gameObject(), "AutoOn")->Click());
    EXPECT_FALSE(Constants.autoShoot);

    FPSPlayer* player = hud->playerComponent.Get();
    ASSERT_NE(player, nullptr);
    for (const auto* object :
         {player->canvasObj.Get(), player->healEffect.Get(), player->coinEffect.Get(), player->painFlashObj.Get(),
          player->levelLoadFadeObj.Get(), player->crosshairUiObj.Get(), player->hitmarkerUiObj.Get()}) {
        EXPECT_NE(object, nullptr);
    }
    EXPECT_NE(player->healthReadout.Get(), nullptr);
    EXPECT_NE(player->levelLoadFadeRef.Get(), nullptr);
    EXPECT_NE(player->postEffectsComponent.Get(), nullptr);
    EXPECT_NE(player->otherfx.Get(), nullptr);
    // Two separate sources are required here; one source assigned to both fields would fail.
    EXPECT_NE(player->hitmarkfx.Get(), player->otherfx.Get());
    EXPECT_TRUE(player->healEffect->activeSelf());  // the medkit showed it
}

TEST_F(ContentBuildTest, TheWeaponOrderHasTheSlotsTheGameUses) {
    LoadMission("DreamLand", 1);
    auto* inventory = GameObject::Find("FPS Weapons")->GetComponent<engine::WeaponInventory>();
    // A weapon's slot is its index in this list, so the list has to match the catalogue row for
    // row in length before the WeaponSlots constants can be used as indexes.
    ASSERT_EQ(inventory->weaponOrder.size(), WeaponCatalogue::Rows().size());
    ASSERT_EQ(inventory->grenadeOrder.size(), 1u);
    // Compares pointers: the grenade is one object listed in both orders, not a second copy with
    // its own state.
    EXPECT_EQ(inventory->grenadeOrder[0], inventory->weaponOrder[WeaponSlots::kGrenade]);
    std::vector<int> owned;
    for (int slot = 0; slot < static_cast<int>(inventory->weaponOrder.size()); ++slot) {
        if (inventory->UnitAt(slot)->owned) owned.push_back(slot);
    }
    // The slots were gathered in ascending order, so this list has to name them in ascending order
    // too.
    EXPECT_EQ(owned, (std::vector<int>{WeaponSlots::kUnarmed, WeaponSlots::kSideWeapon, WeaponSlots::kDefaultWeapon,
                                       WeaponSlots::kKnife}));
    EXPECT_TRUE(inventory->UnitAt(WeaponSlots::kKnife)->IsMelee());
    EXPECT_TRUE(inventory->UnitAt(WeaponSlots::kGrenade)->grenade);
    // The stored weapon is not expected to be in hand at once, so the inventory gets a second to
    // select it.
    engine.RunFor(1.0);
    EXPECT_EQ(inventory->currentWeapon, WeaponSlots::kDefaultWeapon);  // the stored primary weapon
}

TEST_F(ContentBuildTest, TheEndScreensHaveTheirElementsAndWiredButtons) {
    GameObject* clear = engine::Resources::Instantiate("Menus/LevelCLearMenu");
    // The object takes its name from the last part of the resource path, with its spelling kept as
    // it stands, so a lookup by name must use the same spelling.
    ASSERT_EQ(clear->name(), "LevelCLearMenu");
    auto* screen = clear->GetComponent<LevelClearMenuScript>();
    for (const auto* text :
         {screen->missionRewardText.Get(), screen->headshotRewardText.Get(), screen->killRewardText.Get(),
          screen->coinsReward.Get(), screen->doubleRewardButtonText.Get(), screen->totalGold.Get()}) {
        EXPECT_NE(text, nullptr);
    }
    EXPECT_FALSE(screen->loadingPanel->activeSelf());
    EXPECT_FALSE(screen->_DialoguePanel->activeSelf());
    for (const char* name : {"BtnNext", "BtnRestart", "BtnMenu", "BtnStore"}) {
        ASSERT_NE(ButtonNamed(*clear, name), nullptr) << name;
        EXPECT_EQ(ButtonNamed(*clear, name)->onClick.listenerCount(), 1) << name;
    }
    // The double reward is a rewarded video's single reward, handed to it as the screen opens
    // (its payout is in the menu tests).
    ASSERT_NE(ButtonNamed(*clear, "BtnDoubleReward"), nullptr);
    // The screen hands the reward over as it starts, so a frame has to run before the list is
    // read.
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(ButtonNamed(*clear, "BtnDoubleReward")->GetComponent<RewardedAdA>()->RewadFunction.size(), 1u);

    GameObject* fail = engine::Resources::Instantiate("Menus/LevelFailMenu");
    ASSERT_EQ(fail->name(), "LevelFailMenu");
    auto* failScreen = fail->GetComponent<LevelFailListener>();
    EXPECT_NE(failScreen->missionRewardText.Get(), nullptr);
    EXPECT_NE(failScreen->killRewardText.Get(), nullptr);
    EXPECT_FALSE(failScreen->loadingPanel->activeSelf());
    for (const char* name : {"BtnRestart", "BtnMenu", "BtnStore"}) EXPECT_NE(ButtonNamed(*fail, name), nullptr) << name;
}

TEST_F(ContentBuildTest, PopupsGoAwayAfterAFewRealSecondsEvenWhenTheGameIsFrozen) {
    GameObject* headshot = engine::Resources::Instantiate("Menus/HeadShot");
    GameObject* challenge = engine::Resources::Instantiate("Menus/ChallangeCompleted");
    EXPECT_EQ(headshot->name(), "HeadShot");
    EXPECT_EQ(challenge->name(), "ChallangeCompleted");
    // These references turn false once their object is destroyed, which the plain pointers above
    // cannot show.
    const engine::Ref<GameObject> headshotRef = headshot, challengeRef = challenge;
    // With the time scale at zero, game time stands still while RunFor goes on counting real time.
    // The popups must be there after 0.5 s and gone by 3.5 s, so a lifetime counted in game time
    // would leave them up for good.
    engine::Time::SetTimeScale(0.0f);
    engine.RunFor(0.5);
    EXPECT_TRUE(headshotRef && challengeRef);
    engine.RunFor(3.0);
    EXPECT_FALSE(headshotRef);
    EXPECT_FALSE(challengeRef);
}

}  // namespace
