/*
 * Kills hand-built tactical enemies inside a running mission scene and checks that their deaths
 * enter the same kill count as the spawned soldiers'. The fixture places the death step and the
 * streak announcer before it opens the scene, and the tests add their enemies afterwards. Results
 * are read from the shared Constants record, from the announcer and from a tally of score counters
 * created.
 */
#include <gtest/gtest.h>

#include "combat/TacticalEnemyDeath.h"
#include "combat/kill_detection.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcBrain.h"
#include "support/MissionScene.h"

using engine::GameObject;

namespace {

// A tactical enemy: a brain and health on the root, one hit box with a ragdoll body.
engine::TacticalHealth* TacticalEnemy(engine::Vector3 at) {
    GameObject* root = GameObject::Create("Tactical");
    root->transform().SetPosition(at);
    root->AddComponent<engine::NpcBrain>();
    auto* health = root->AddComponent<engine::TacticalHealth>();
    GameObject* chest = GameObject::Create("Chest", &root->transform());
    chest->AddComponent<engine::BoxCollider>();
    auto* body = chest->AddComponent<engine::Rigidbody>();
    // The body starts kinematic, so finding it no longer kinematic after the damage proves that
    // the death released the ragdoll.
    body->SetIsKinematic(true);
    chest->AddComponent<engine::TacticalHitBox>();
    health->ragdollBodies = {body};
    return health;
}

// The mission scene of the spawner tests, with the tactical death step and an announcer.
class TacticalDeaths : public ::testing::Test {
protected:
    TacticalDeaths() {
        // The factory runs once per instantiation of this path, so the tally tells how often a
        // death showed the counter.
        engine::Resources::Register("Menus/ScoreCounterTop", [this] {
            ++scoreCounters;
            return GameObject::Create("ScoreCounterTop");
        });
        GameObject* rules = GameObject::Create("Rules");
        rules->AddComponent<TacticalEnemyDeath>();
        announcer = rules->AddComponent<kill_detection>();
        scene.Open();
    }

    test::MissionScene scene{1};
    kill_detection* announcer = nullptr;
    int scoreCounters = 0;
};

TEST_F(TacticalDeaths, ADeathCountsShowsTheCounterReportsTheStreakAndStartsNoWave) {
    engine::TacticalHealth* enemy = TacticalEnemy({0, 0, 20});
    scene.engine.RunFor(2.5);  // wave 0 has begun: no soldier yet
    const int waves = Constants.waveNumber;
    const int left = Constants.enemiesLeft;
    enemy->ApplyDamage(1000.0f);
    EXPECT_EQ(Constants.enemiesKilled, 1);
    EXPECT_EQ(Constants.enemiesLeft, left - 1);
    EXPECT_EQ(scoreCounters, 1);
    EXPECT_EQ(announcer->kill_counter, 1);
    EXPECT_FALSE(enemy->ragdollBodies[0]->isKinematic()) << "the kit's ragdoll";
    EXPECT_FALSE(enemy->enabled());
    EXPECT_FALSE(enemy->brain->enabled());
    // Four more seconds give a wave that the death might have started time to raise waveNumber or
    // to place a second soldier.
    scene.engine.RunFor(4.0);
    EXPECT_EQ(Constants.waveNumber, waves);
    EXPECT_EQ(Constants.enemiesSpawned, 1) << "only wave 0's first soldier";
}

TEST_F(TacticalDeaths, KillsPastTheQuotaStillClearTheLevel) {
    // Five soldiers down, then the sixth and two tactical enemies in one frame: 8 kills of 6.
    for (int kill = 1; kill <= 5; ++kill) {
        // Waiting for one soldier more than the kill's number keeps somebody alive to shoot: kill
        // 1 waits for 2 placed, kill 5 for all 6. One is then left after the loop.
        scene.RunUntilPlaced(std::min(kill + 1, 6));
        test::MissionScene::Kill(*scene.LivingSoldiers().front());
    }
    scene.RunUntilPlaced(6);
    test::MissionScene::Kill(*scene.LivingSoldiers().front());
    // No frame runs between the last three kills, so the count jumps from 5 to 8 and a rule that
    // waited for exactly 6 would never clear the level.
    TacticalEnemy({5, 0, 20})->ApplyDamage(1000.0f);
    TacticalEnemy({-5, 0, 20})->ApplyDamage(1000.0f);
    EXPECT_EQ(Constants.enemiesKilled, 8);
    scene.engine.RunUntil([] { return Constants.levelClear; }, 10.0);
    EXPECT_TRUE(Constants.levelClear);
}

}  // namespace
