/*
 * Loads real mission scenes and checks that the combat rules are present and work together there.
 * The first test looks at what each scene and the spawned soldier hold, the second kills a
 * tactical squad and follows the effect through the kill count, the announcer and the HUD, and the
 * last kills the player to see the death camera take over. Each test loads its own mission first,
 * since the instances it reads belong to the loaded scene.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "combat/HeadshotRule.h"
#include "combat/SpawnManagerLevels.h"
#include "combat/TDM_DeathCamEnabler.h"
#include "combat/TacticalEnemyDeath.h"
#include "combat/kill_detection.h"
#include "content/ContentFixture.h"
#include "content/MissionScene.h"
#include "content/TacticalSquad.h"
#include "device/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/scene/Camera.h"
#include "platform/world/HitZone.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::GameObject;

namespace {

class CombatContentTest : public test::ContentFixture {};

TEST_F(CombatContentTest, EveryMissionSceneHoldsTheRulesAndTheSoldiersHeadScoresWithTheTablesSound) {
    for (const ScenePalette& palette : MissionScene::Palettes()) {
        SCOPED_TRACE(palette.scene);
        LoadMission(palette.scene, 1);
        EXPECT_FALSE(GameObject::FindObjectsOfType<HeadshotRule>().empty());
        EXPECT_FALSE(GameObject::FindObjectsOfType<TacticalEnemyDeath>().empty());
        ASSERT_TRUE(kill_detection::instance);
        ASSERT_TRUE(kill_detection::instance->my_text);
        EXPECT_TRUE(
            kill_detection::instance->my_text->transform().IsChildOf(HudMenuListener::Instance->HUD_Main->transform()));
    }
    // The soldier is a copy of the template held by the spawner of the scene loaded last.
    GameObject* soldier =
        engine::Object::Instantiate(SpawnManagerLevels::Instance->ai, engine::Vector3(0.0f), engine::kIdentityRotation);
    int heads = 0;
    // Passing true includes zones on inactive objects, so a head that starts switched off is
    // counted too.
    for (const engine::HitZone* zone : soldier->GetComponentsInChildren<engine::HitZone>(true)) {
        if (!zone->IsHead()) continue;
        ++heads;
        ASSERT_TRUE(zone->headshotSound);
        EXPECT_EQ(zone->headshotSound->name(), "headshot");
        EXPECT_GT(zone->slowMoKillChance, 0.0f);
    }
    // The exact count also keeps the loop from passing without having checked any head.
    EXPECT_EQ(heads, 1);
    const auto& table = AudioManager::Instance->sounds;
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [](const Sound& sound) { return sound.name == "headshot"; }))
        << "the sound table's";
}

TEST_F(CombatContentTest, EveryFourthLevelHoldsATacticalSquadWhoseKillsCountAndAnnounceAStreak) {
    // Level 3 is the counter-check: a squad placed in every level would pass the level 4 half
    // alone.
    LoadMission("TheArena", 3);
    EXPECT_TRUE(GameObject::FindObjectsOfType<engine::TacticalHealth>().empty());
    LoadMission("TheArena", 4);
    const auto squad = GameObject::FindObjectsOfType<engine::TacticalHealth>();
    ASSERT_EQ(squad.size(), static_cast<std::size_t>(TacticalSquad::kMembers));
    // The text is copied before the kills, so the later comparison is with the value from before
    // them.
    const std::string readout = HudMenuListener::Instance->enemiesRemainingText->text;
    for (engine::TacticalHealth* enemy : squad) {
        // The damage goes in through the head's hit box instead of the health component, which
        // also tests that the box passes it on.
        enemy->transform().Find("Head")->gameObject().GetComponent<engine::TacticalHitBox>()->ApplyDamage(1000.0f);
        // A single frame between the kills keeps the second one well inside the streak window,
        // hence the double kill below.
        engine.Step(engine.frameSeconds());
    }
    EXPECT_EQ(Constants.enemiesKilled, 2);
    EXPECT_EQ(kill_detection::instance->my_text->text, "Double kill");
    EXPECT_EQ(HudMenuListener::Instance->enemiesRemainingText->text, readout) << "tactical kills leave the readout";
    EXPECT_NE(GameObject::Find("ScoreCounterTop"), nullptr);
    // This outlasts the half second for which an announcement stays up.
    engine.RunFor(0.6);
    EXPECT_EQ(kill_detection::instance->my_text->text, " ");
}

}  // namespace

namespace {

// The follow camera stays off while the player lives and trails the body once it has died.
TEST_F(CombatContentTest, TheDeathCameraTrailsThePlayerOnceItHasDied) {
    LoadMission("DreamLand", 2);
    GameObject* camera = GameObject::Find("DeathCam");
    ASSERT_NE(camera, nullptr);
    const auto* follow = camera->GetComponent<TDM_DeathCamEnabler>();
    EXPECT_FALSE(follow->enabled());
    FPSPlayer* player = GameManager::Instance->fpsPlayerComponent.Get();
    player->Die();
    // No frame has run since Die, so the camera must be switched on within that call.
    EXPECT_TRUE(follow->enabled());
    EXPECT_TRUE(camera->GetComponent<engine::Camera>()->enabled());
    engine.RunFor(1.0);
    const engine::Vector3 wanted = player->transform().position() + follow->targetOffset;
    // The camera follows with a lag, so after a second it only has to be within half a unit of its
    // target.
    EXPECT_LT(glm::distance(camera->transform().position(), wanted), 0.5f);
    const engine::Vector3 toPlayer = glm::normalize(player->transform().position() - camera->transform().position());
    // Both vectors have length 1, so a dot product above 0.99 means the view is less than about 8
    // degrees off the body.
    EXPECT_GT(glm::dot(camera->transform().forward(), toPlayer), 0.99f) << "it looks at the body";
}

}  // namespace
