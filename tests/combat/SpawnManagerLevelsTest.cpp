/*
 * Plays mission levels in a whole scene and checks when soldiers are placed, how many come and
 * when the level is cleared. Soldiers arrive on a timeline at first, then one for each kill until
 * the level's quota is reached; the last kill of the quota leads to the clear screen. Deaths reach
 * the spawner through EnemyDeathSequence, which also keeps the kill counters that the tests read
 * from Constants. Times are in game time and are compared within a small frame tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/SpawnManagerLevels.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/world/NpcBrain.h"
#include "profile/ProfileKeys.h"
#include "support/MissionScene.h"

using engine::Time;

namespace {

// Routines resume on frame boundaries: within a frame and a half of the exact time.
constexpr float kFrame = 0.03f;

// Level 1 has a quota of 6: two soldiers come by the clock at 5 s and 9.5 s, and four replace the
// first four kills. The kills are made one by one so that each 3 s wait can be timed by itself.
TEST(SpawnManagerLevels, LevelOneTimelinePlacesTwoThenOneReplacementPerKillAndClearsAfterTheSixth) {
    test::MissionScene scene(1);
    scene.Open();
    EXPECT_EQ(Constants.totalEnemies, 6);

    EXPECT_NEAR(scene.RunUntilPlaced(1), 5.0f, kFrame);
    EXPECT_NEAR(scene.RunUntilPlaced(2), 9.5f, kFrame);
    // One more second shows that the timeline stops at two soldiers.
    scene.engine.RunFor(1.0);
    ASSERT_EQ(scene.Soldiers().size(), 2u);

    // Four kills, one at a time: each brings one replacement 3 s later.
    for (int kill = 1; kill <= 4; ++kill) {
        auto living = scene.LivingSoldiers();
        ASSERT_FALSE(living.empty());
        const float killedAt = Time::time();
        test::MissionScene::Kill(*living.front());
        EXPECT_EQ(Constants.enemiesKilled, kill);
        EXPECT_NEAR(scene.RunUntilPlaced(2 + kill, 10.0) - killedAt, 3.0f, kFrame) << "replacement after kill " << kill;
    }
    EXPECT_EQ(Constants.enemiesSpawned, 6);

    // The quota is placed: the last two kills bring nobody, and the sixth clears the level.
    test::MissionScene::Kill(*scene.LivingSoldiers().front());
    // Longer than the 3 s a replacement takes, so one started by the fifth kill would have
    // appeared.
    scene.engine.RunFor(4.0);
    EXPECT_EQ(Constants.enemiesSpawned, 6);
    EXPECT_FALSE(Constants.levelClear);
    const float sixthKill = Time::time();
    test::MissionScene::Kill(*scene.LivingSoldiers().front());
    scene.engine.RunUntil([] { return Constants.levelClear; }, 10.0);
    EXPECT_NEAR(Time::time() - sixthKill, 3.0f, kFrame);
    scene.engine.RunFor(2.5);
    ASSERT_EQ(scene.CreatedCount("Menus/LevelCLearMenu"), 1);
    // The level counts as clear 3 s after the sixth kill, and the screen follows 2 s later, which
    // makes 5 s.
    EXPECT_NEAR(scene.created.back().time - sixthKill, 5.0f, kFrame) << "the screen comes 2 s into the clear sequence";
    EXPECT_EQ(Constants.enemiesSpawned, 6);
}

TEST(SpawnManagerLevels, TwoKillsWithinThreeSecondsBringTwoReplacements) {
    test::MissionScene scene(3);
    scene.Open();
    scene.RunUntilPlaced(2);
    // Both die in the same frame, so their waits overlap. Each must still bring its own soldier,
    // taking the total from 2 to 4.
    for (auto* soldier : scene.LivingSoldiers()) test::MissionScene::Kill(*soldier);
    scene.engine.RunFor(3.1);
    EXPECT_EQ(Constants.enemiesSpawned, 4);
    EXPECT_EQ(scene.LivingSoldiers().size(), 2u);
}

TEST(SpawnManagerLevels, PausedGameTimeHoldsEveryWave) {
    test::MissionScene scene(1);
    scene.Open();
    scene.engine.RunFor(4.0);
    // At this scale 30 real seconds add only 0.003 s of game time, so the first soldier still
    // comes at 5 s on the game clock while real time reaches 4 + 30 + 1 = 35 s.
    Time::SetTimeScale(0.0001f);
    scene.engine.RunFor(30.0);
    EXPECT_EQ(Constants.enemiesSpawned, 0);
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(scene.RunUntilPlaced(1), 5.0f, kFrame) << "game time";
    EXPECT_NEAR(Time::realtimeSinceStartup(), 35.0f, 2 * kFrame);
}

TEST(SpawnManagerLevels, ALevelWithoutSpawnPointsPlacesNobody) {
    test::MissionScene scene(1);
    scene.Open(0);
    // Well past 5 s and 9.5 s, when level 1 would otherwise have placed its first two soldiers.
    scene.engine.RunFor(20.0);
    EXPECT_EQ(Constants.enemiesSpawned, 0);
}

TEST(SpawnManagerLevels, EveryOfferedLevelHasAQuotaThatNeverFalls) {
    const int expected[] = {6, 6, 8, 8, 8, 10, 10, 10, 10, 12, 12, 12, 12, 13, 13, 14, 14, 14, 14, 16, 16, 18, 18, 20};
    for (int level = 1; level <= 24; ++level) {
        EXPECT_EQ(SpawnManagerLevels::QuotaOf(level), expected[level - 1]) << "level " << level;
    }
    // A level past the end of the table gets the same quota as level 24.
    EXPECT_EQ(SpawnManagerLevels::QuotaOf(25), 20);
}

TEST(EnemyDeathSequence, CountsTheKillHidesTheSoldiersAidsAndAsksTheSpawnerForAWave) {
    // Mode 4 without a survival wave manager in the scene still gets its next wave.
    test::MissionScene scene(1, 4);
    scene.Open();
    scene.RunUntilPlaced(2);
    engine::NpcHealth* soldier = scene.LivingSoldiers().front();
    auto* brain = soldier->GetComponent<engine::NpcBrain>();
    // The test adds the marker itself, so a drop of exactly one shows that the death removed it.
    soldier->gameObject().AddComponent<engine::MinimapMarker>();
    const auto markersBefore = engine::MinimapMarker::markers().size();

    test::MissionScene::Kill(*soldier);
    EXPECT_EQ(Constants.enemiesKilled, 1);
    // One kill takes one off this counter, and it is not held at zero.
    EXPECT_EQ(Constants.enemiesLeft, -1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_killenemy, 0), 1);
    ASSERT_TRUE(brain->aimAssistObject);
    EXPECT_FALSE(brain->aimAssistObject->activeSelf());
    EXPECT_EQ(engine::MinimapMarker::markers().size(), markersBefore - 1);
    // The replacement wait is 3 s here too, and it brings the third soldier after the first two.
    scene.engine.RunFor(3.1);
    EXPECT_EQ(Constants.enemiesSpawned, 3);

    // A dead soldier hit again does not count twice.
    test::MissionScene::Kill(*soldier);
    EXPECT_EQ(Constants.enemiesKilled, 1);

    // Once the sequence has gone with its object, deaths are no longer counted.
    engine::Object::Destroy(scene.spawner->GetComponent<EnemyDeathSequence>());
    scene.engine.RunFor(0.1);
    // A soldier who is still alive is needed here: the dead one would leave the count at 1 even
    // with the sequence in place.
    test::MissionScene::Kill(*scene.LivingSoldiers().front());
    EXPECT_EQ(Constants.enemiesKilled, 1);
}

}  // namespace
