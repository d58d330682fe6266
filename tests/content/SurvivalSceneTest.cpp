/*
 * Loads the Survival scene through the content fixture and checks it as a running game: the chosen
 * map, the HUD layouts, the pickups, the fail screen's buttons and how many objects the fallen
 * leave behind. Every test calls LoadSurvival first, because the session, wave and HUD singletons
 * it reads belong to the loaded scene. Game time advances as the tests run the engine, so slow
 * results are awaited with a time limit. The wait proves nothing by itself, and an assertion on
 * the awaited state follows it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/MyWaveManager.h"
#include "combat/WeaponPickup.h"
#include "content/ContentFixture.h"
#include "content/SurvivalScene.h"
#include "menus/AdVideoListener.h"
#include "platform/framework/HealthPickup.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/world/CorpseKeeper.h"
#include "platform/world/NpcHealth.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManagerSurvival.h"

using engine::GameObject;

namespace {

class SurvivalSceneTest : public test::ContentFixture {
protected:
    // The short run after the load gives the scene time to come up, so that callers find its
    // singletons in place.
    void LoadSurvival() {
        engine::SceneManager::LoadScene("Survival");
        engine.RunFor(0.1);
    }
    // Kills the player and runs until the fail screen is up; null when it never comes.
    GameObject* DieAndFail() {
        GameManagerSurvival::Instance->fpsPlayerScript->Die();
        engine.RunUntil([] { return GameObject::Find("LevelFailMenu") != nullptr; }, 10.0);
        engine.RunFor(0.1);
        // Looked up afresh after the wait, so a timeout gives null and the caller's ASSERT_NE ends
        // the test before the pointer is used.
        return GameObject::Find("LevelFailMenu");
    }
    // The scene's objects, less the overlay of an ad that happens to be on screen.
    std::size_t ObjectsBesidesAds() const {
        // An object has exactly one Transform, so the Transforms under an ad, inactive ones
        // included, count its objects. With 120 objects and an ad of 5, the result is 115.
        std::size_t count = engine.objectCount();
        for (const AdVideoListener* ad : GameObject::FindObjectsOfType<AdVideoListener>()) {
            count -= ad->gameObject().GetComponentsInChildren<engine::Transform>(true).size();
        }
        return count;
    }
    // A button that has the name but cannot be pressed is passed over, and false comes back when
    // none is left, so callers assert the result.
    static bool Press(const GameObject& screen, std::string_view name) {
        for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>()) {
            if (button->gameObject().name() == name && button->IsInteractable()) return button->Click();
        }
        return false;
    }
};

TEST_F(SurvivalSceneTest, ThreeMapsOfTheirOwnOneShownWithThePlayerOnItsSpawnPoint) {
    LoadSurvival();
    const GameManagerSurvival* session = GameManagerSurvival::Instance.Get();
    ASSERT_NE(session, nullptr);
    // A set keeps equal layouts once, so two maps whose covers have the same x positions in the
    // same child order would leave 2 entries and fail the size check below.
    std::set<std::vector<float>> layouts;
    const engine::Ref<GameObject> maps[] = {session->Environment1, session->Environment2, session->Environment3};
    for (int m = 1; m <= 3; ++m) {
        const GameObject& map = *maps[m - 1];
        EXPECT_EQ(map.name(), "Environment" + std::to_string(m));
        // Map numbers start at 1 and the array at 0. With map() at 2, only maps[1] may be active.
        EXPECT_EQ(map.activeSelf(), m == session->map());
        int spawners = 0;
        std::vector<float> covers;
        for (const engine::Transform* child : map.transform().children()) {
            spawners += child->gameObject().tag() == "enemyspawner";
            if (child->gameObject().name().starts_with("Cover")) covers.push_back(child->localPosition().x);
        }
        EXPECT_GE(spawners, 3) << map.name();
        EXPECT_FALSE(covers.empty()) << map.name();
        layouts.insert(covers);
    }
    EXPECT_EQ(layouts.size(), 3u) << "each map has its own cover layout";
    const engine::Vector3 at = session->fpsPlayerScript->transform().position();
    const engine::Vector3 start = session->playerSpawner->transform().position();
    // Only the ground position is compared; the height may differ from the spawn point's.
    EXPECT_NEAR(at.x, start.x, 1e-3f);
    EXPECT_NEAR(at.z, start.z, 1e-3f);
    ASSERT_NE(MyWaveManager::Instance.Get(), nullptr);
    EXPECT_FALSE(MyWaveManager::Instance->SpawnerNodes.empty());
    // Only the shown map's points.
    for (const auto& node : MyWaveManager::Instance->SpawnerNodes) {
        EXPECT_EQ(node->transform().parent(), &maps[session->map() - 1]->transform());
    }
}

// The shown map scatters the pickups over its own points, and they serve the survival player.
// The scene binds ShowEveryThing: whatever layout is up, the normal HUD comes back alone.
TEST_F(SurvivalSceneTest, ShowEveryThingBringsBackTheNormalHudAlone) {
    LoadSurvival();
    const engine::Ref<GameManagerSurvival> session = GameManagerSurvival::Instance;
    const engine::Ref<HudMenuListener> hud = HudMenuListener::Instance;
    ASSERT_TRUE(session);
    ASSERT_TRUE(hud);
    // Pointers to member let one body start from both layouts, the mounted gun's HUD and the fully
    // hidden UI.
    for (void (HudMenuListener::*layout)() : {&HudMenuListener::ShowUIMounted, &HudMenuListener::HideAllUI}) {
        (hud.Get()->*layout)();
        session->ShowEveryThing();
        EXPECT_TRUE(hud->HUD_Main->activeSelf());
        EXPECT_FALSE(hud->HUD_MountedGun->activeSelf());
    }
    session->HideEveryThing();
    EXPECT_FALSE(hud->HUD_Main->activeSelf());
}

TEST_F(SurvivalSceneTest, TheShownMapsPickupsAreHandedTheSurvivalPlayer) {
    LoadSurvival();
    const GameManagerSurvival* session = GameManagerSurvival::Instance.Get();
    ASSERT_NE(session, nullptr);
    const auto medkits = GameObject::FindObjectsOfType<engine::HealthPickup>();
    ASSERT_EQ(medkits.size(), 1u);
    // The pickup refers to the player's GameObject and not to the script, so the script's owner is
    // what must match.
    EXPECT_EQ(medkits[0]->player.Get(), &session->fpsPlayerScript->gameObject());
    EXPECT_EQ(GameObject::FindObjectsOfType<WeaponPickup>().size(), 1u);
}

// The fail screen a survival run ends on pays, and its buttons replay the run or leave for the
// main menu.
TEST_F(SurvivalSceneTest, TheFailScreensRestartReplaysTheRunAndItsMenuButtonLeavesForTheMainMenu) {
    LoadSurvival();
    // Held as a Ref because it turns false once the old session is destroyed, which the wait after
    // the restart depends on.
    const engine::Ref<GameManagerSurvival> first = GameManagerSurvival::Instance;
    GameObject* fail = DieAndFail();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(GameObject::FindWithTag("gun"), nullptr) << "the run's end takes the gun away";
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 0) << "no level, no kills: nothing to pay";
    ASSERT_TRUE(Press(*fail, "BtnRestart"));
    // Both halves are needed: until the old session is gone, Instance alone could still be the run
    // that just ended.
    engine.RunUntil([&] { return !first && GameManagerSurvival::Instance; }, 10.0);
    ASSERT_TRUE(GameManagerSurvival::Instance);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Survival");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The earlier pointer belonged to the scene that was replaced, so the second run has to
    // produce its own fail screen.
    fail = DieAndFail();
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(Press(*fail, "BtnMenu"));
    engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 10.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(Constants.selectedMode, 0);
}

// Wave after wave, what the fallen leave stays bounded: the scene holds the living soldiers'
// bodies and those of a fixed number of corpses, and between waves as many objects as after the
// first waves.
TEST_F(SurvivalSceneTest, TheFallenOfEveryWaveLeaveTheSceneAsLaterOnesFall) {
    LoadSurvival();
    MyWaveManager& waves = *MyWaveManager::Instance;
    const auto bodies = [] { return static_cast<int>(GameObject::FindObjectsOfType<engine::Rigidbody>().size()); };
    // Counted before any kill, as the share of the bound below that belongs to the scene itself.
    const int sceneBodies = bodies();
    int partsEach = 0;
    std::size_t objectsAfterWave3 = 0;
    for (int wave = 1; wave <= 6; ++wave) {
        engine.RunUntil([&] { return waves.waveNumber == wave && waves.waveRunning(); }, 30.0);
        ASSERT_EQ(waves.waveNumber, wave);
        std::vector<engine::NpcHealth*> living = GameObject::FindObjectsOfType<engine::NpcHealth>();
        // Corpses of earlier waves can still be in the scene with their NpcHealth, and they must
        // be neither killed again nor taken as the sample soldier.
        std::erase_if(living, [](const engine::NpcHealth* soldier) { return soldier->dead; });
        const GameObject& first = living.front()->gameObject();
        partsEach = static_cast<int>(first.GetComponentsInChildren<engine::Rigidbody>().size());
        for (std::size_t killed = 0; killed < living.size(); ++killed) {
            living[killed]->ApplyDamage(1000.0f, {0, 0, 1}, {0, 0, 0}, {}, true, false);
            engine.RunFor(0.3);
            // The index starts at 0 and this soldier has just been hit, hence the extra 1: of 5
            // soldiers, 4 are alive after the first kill.
            const int alive = static_cast<int>(living.size() - killed - 1);
            // With 2 scene bodies, 10 per soldier, 3 alive and a cap of 4 corpses, the bound would
            // be 2 + 10 * (3 + 4) = 72.
            EXPECT_LE(bodies(), sceneBodies + partsEach * (alive + engine::CorpseKeeper::kDefaultMaxCorpses))
                << "wave " << wave << ", " << alive << " alive";
        }
        engine.RunFor(6.0);
        // Wave 3 sets the reference and waves 4 to 6 must equal it exactly, so even one object
        // left over per wave fails at wave 4.
        if (wave == 3) objectsAfterWave3 = ObjectsBesidesAds();
        if (wave > 3) {
            EXPECT_EQ(ObjectsBesidesAds(), objectsAfterWave3) << "after wave " << wave;
        }
    }
}

}  // namespace
