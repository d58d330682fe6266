/*
 * Runs the survival mode in a whole scene and checks its waves: their size, timing and pay, the
 * loading screen between them, the survive-wave challenge and the limits of stored numbers. A
 * typical test opens the scene, runs until a wave is placed, kills its soldiers and reads the
 * results from the wave manager, the preferences, Constants and the logs. The end of a wave, set
 * by the death of its last member, is the moment from which the next wave and the loading screen
 * are timed. The preferences must be prepared after Open and before the wave ends.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/services/AnalyticsClient.h"
#include "profile/ProfileKeys.h"
#include "support/Recorded.h"
#include "support/SurvivalScene.h"

using engine::Time;

namespace {

constexpr float kFrame = 0.03f;  // routines and delayed calls resume on frame boundaries

// A key that was never stored reads as 0, so a new balance and a new counter start there.
int Stored(std::string_view key) { return engine::Prefs().GetInt(key, 0); }

// Wave n has n + 2 soldiers and pays 500 + 100 * n: wave 10 has 12 and pays 1500. Ten waves are
// played in one scene, and the rows pick out three of them.
TEST(MyWaveManager, WavesGrowByOneAndPayByTheirNumberTwelveSecondsApart) {
    struct Row {
        int wave;
        int size;
        int pay;
    };
    const Row rows[] = {{1, 3, 600}, {2, 4, 700}, {10, 12, 1500}};
    test::SurvivalScene scene;
    scene.Open();
    EXPECT_NEAR(scene.RunUntilWave(1), 5.0f, kFrame) << "the first wave comes 5 s after the first frame";
    EXPECT_EQ(Constants.selectedMode, 4);
    float endedAt = 0.0f;
    for (int wave = 1; wave <= 10; ++wave) {
        if (wave > 1) {
            // RunUntilWave returns the game time at which the wave came, so subtracting the
            // previous wave's end leaves the pause.
            EXPECT_NEAR(scene.RunUntilWave(wave, 20.0) - endedAt, 12.0f, kFrame) << "wave " << wave;
        }
        // Earlier waves have already paid into the same balance, so only the difference belongs to
        // this wave.
        const int cash = Stored(Keys::TotalCash);
        const std::size_t placed = scene.LivingSoldiers().size();
        scene.KillTheWave();
        endedAt = Time::time();
        EXPECT_FALSE(scene.waves->waveRunning());
        EXPECT_EQ(test::EventNames().back(), "Survival_Wave_" + std::to_string(wave));
        for (const Row& row : rows) {
            if (row.wave != wave) continue;
            EXPECT_EQ(placed, static_cast<std::size_t>(row.size)) << "wave " << wave;
            EXPECT_EQ(Stored(Keys::TotalCash) - cash, row.pay) << "wave " << wave;
        }
    }
    EXPECT_EQ(scene.waves->count, 10);
}

// Times count from the wave's end. The screen is off at 1.9 s, on at 2.1 s and gone by 5.2 s, well
// within the 12 s pause. The advert is requested between 3.4 s and 3.6 s, and only after wave 3.
TEST(MyWaveManager, TheFakeLoadingCarriesAnInterstitialAfterEveryThirdWaveOnly) {
    test::SurvivalScene scene;
    scene.Open();
    for (int wave = 1; wave <= 3; ++wave) {
        scene.RunUntilWave(wave);
        scene.KillTheWave();
        scene.engine.RunFor(1.9);
        EXPECT_FALSE(scene.waves->FakeLoading->activeSelf()) << "wave " << wave;
        scene.engine.RunFor(0.2);
        EXPECT_TRUE(scene.waves->FakeLoading->activeSelf()) << "wave " << wave;
        scene.engine.RunFor(1.3);
        EXPECT_EQ(scene.log.Count("interstitial requested"), 0) << "wave " << wave;
        scene.engine.RunFor(0.2);
        EXPECT_EQ(scene.log.Count("interstitial requested"), wave == 3 ? 1 : 0) << "wave " << wave;
        scene.engine.RunFor(1.6);
        EXPECT_FALSE(scene.waves->FakeLoading->activeSelf()) << "wave " << wave;
        // Emptied so that the next wave's count starts at zero.
        scene.log.Clear();
    }
}

// A soldier the running wave did not place, a wave member killed twice and a death between
// waves end nothing: only the last living member of the running wave does.
TEST(MyWaveManager, ADeathOutsideTheRunningWaveEndsNothing) {
    test::SurvivalScene scene;
    scene.Open();
    scene.RunUntilWave(1);
    auto members = scene.LivingSoldiers();
    ASSERT_EQ(members.size(), 3u);
    // Built from the same template as the wave's soldiers, so only its absence from the wave's own
    // members sets it apart.
    engine::GameObject* stranger = engine::Object::Instantiate(scene.waves->EnemyTemplate, {0, 0, 40}, {});
    scene.engine.RunFor(0.1);
    test::SurvivalScene::Kill(*stranger->GetComponent<engine::NpcHealth>());
    test::SurvivalScene::Kill(*members[0]);
    // Were the second kill counted, three member deaths would be reached with one still alive and
    // the wave would end too early.
    test::SurvivalScene::Kill(*members[0]);
    test::SurvivalScene::Kill(*members[1]);
    EXPECT_TRUE(scene.waves->waveRunning());
    EXPECT_EQ(Stored(Keys::TotalCash), 0);
    EXPECT_EQ(Constants.enemiesKilled, 3) << "every death still counts as a kill";

    test::SurvivalScene::Kill(*members[2]);
    const float endedAt = Time::time();
    EXPECT_EQ(Stored(Keys::TotalCash), 600);
    // This soldier dies while the next wave is already being waited for; its death must not pay
    // again, count another survived wave or start a second wait.
    engine::GameObject* late = engine::Object::Instantiate(scene.waves->EnemyTemplate, {0, 0, 40}, {});
    scene.engine.RunFor(0.1);
    test::SurvivalScene::Kill(*late->GetComponent<engine::NpcHealth>());
    EXPECT_EQ(Stored(Keys::TotalCash), 600) << "a death between waves pays nothing";
    EXPECT_EQ(Stored(Keys::Chlng_survivewave), 1);
    EXPECT_EQ(scene.waves->count, 1);
    EXPECT_NEAR(scene.RunUntilWave(2, 20.0) - endedAt, 12.0f, kFrame);
    EXPECT_EQ(scene.waves->waveNumber, 2) << "one next wave, not two";
    // Longer than the 12 s pause, so a second wave start set off by the late death would have come
    // by now. Wave 2 is left alive and cannot bring wave 3 itself.
    scene.engine.RunFor(13.0);
    EXPECT_EQ(scene.waves->waveNumber, 2);
}

// The stages need 3, 6 and 15 survived waves. Only the first unfinished one is tested: a counter
// going from 2 to 3 completes challenge 4 when nothing is done yet, but just counts on when that
// stage is already complete.
TEST(MyWaveManager, TheSurviveWaveLadderCompletesItsStagesInOrderAndRestartsTheCount) {
    struct Row {
        int counter;    // "Chlng_survivewave" before the wave
        int done;       // stages already complete: 0 none, 1 Chlng_4, 2 also Chlng_11, 3 all
        int completed;  // the challenge the wave completes; -1 none
        int counterAfter;
    };
    const Row rows[] = {{0, 0, -1, 1}, {2, 0, 4, 0}, {5, 1, 11, 0}, {14, 2, 18, 0}, {2, 1, -1, 3}, {40, 3, -1, 41}};
    const int stages[] = {4, 11, 18};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counter);
        test::SurvivalScene scene;
        scene.Open();
        engine::Prefs().SetInt(Keys::Chlng_survivewave, row.counter);
        for (int s = 0; s < row.done; ++s) engine::Prefs().SetInt(Keys::Chlng(stages[s]), 1);
        scene.RunUntilWave(1);
        scene.KillTheWave();
        EXPECT_EQ(Stored(Keys::Chlng_survivewave), row.counterAfter);
        // Stages before `done` were set by the test itself, so the check starts at the first open
        // one.
        for (int s = row.done; s < 3; ++s) {
            EXPECT_EQ(Stored(Keys::Chlng(stages[s])), stages[s] == row.completed ? 1 : 0) << stages[s];
        }
        EXPECT_EQ(scene.CreatedCount("Menus/ChallangeCompleted"), row.completed >= 0 ? 1 : 0);
    }
}

// Stored balances and counters come from outside: the largest ones stay where they are.
TEST(MyWaveManager, TheLargestStoredCashAndWaveCountSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    test::SurvivalScene scene;
    scene.Open();
    // The wave pays 600, which would pass the largest int by 500; the balance must stop at the
    // maximum and not wrap to a negative number.
    engine::Prefs().SetInt(Keys::TotalCash, kMax - 100);
    engine::Prefs().SetInt(Keys::Chlng_survivewave, kMax);
    // With all stages complete, no completion can set the counter back to zero, so it stays at the
    // maximum it was given.
    engine::Prefs().SetInt(Keys::Chlng(4), 1);
    engine::Prefs().SetInt(Keys::Chlng(11), 1);
    engine::Prefs().SetInt(Keys::Chlng(18), 1);
    scene.RunUntilWave(1);
    scene.KillTheWave();
    EXPECT_EQ(Stored(Keys::TotalCash), kMax);
    EXPECT_EQ(Stored(Keys::Chlng_survivewave), kMax);
}

// The wave number still goes to 1 when the first wave falls due at 5 s; only the placing is
// skipped, with a message in the log.
TEST(MyWaveManager, ASceneWithoutSpawnPointsPlacesNoWave) {
    test::SurvivalScene scene;
    scene.Open(0);
    scene.engine.RunFor(6.0);
    EXPECT_EQ(scene.waves->waveNumber, 1);
    EXPECT_TRUE(scene.LivingSoldiers().empty());
    EXPECT_TRUE(scene.log.Contains("no \"enemyspawner\" point"));
}

}  // namespace
