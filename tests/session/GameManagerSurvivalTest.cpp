/*
 * Plays survival runs in a simulated scene and checks how they begin and how they end. A test puts
 * its preferences, Constants values or device profile in place first, then opens the scene,
 * advances the engine and reads what the session left in the world, in Constants and in the
 * recorded events. The setup has to come before Open, because the start of the run picks up what
 * it finds there.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/services/DeviceProfile.h"
#include "profile/ProfileKeys.h"
#include "support/Recorded.h"
#include "support/SurvivalScene.h"

using engine::NetworkReachability;
using engine::Time;

namespace {

// Tolerance in seconds for the timeline checks, since a routine resumes when a frame runs and not
// at its exact time.
constexpr float kFrame = 0.03f;

TEST(GameManagerSurvival, EachMapComesUpAboutAThirdOfTheTimeWithThePlayerOnItsSpawnPoint) {
    std::array<int, 3> chosen{};
    constexpr int kRuns = 90;
    // Fixed seeds make the draws repeatable, so the spread cannot vary from one test run to the
    // next. With 30 of the 90 runs expected per map, the strict bounds at the end accept 19 to 41.
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        test::SurvivalScene scene(seed);
        scene.Open();
        scene.engine.RunFor(0.1);
        const int map = scene.session->map();
        ASSERT_GE(map, 1);
        ASSERT_LE(map, 3);
        ++chosen[static_cast<std::size_t>(map - 1)];
        const engine::Ref<engine::GameObject> maps[] = {scene.session->Environment1, scene.session->Environment2,
                                                        scene.session->Environment3};
        for (int m = 1; m <= 3; ++m) EXPECT_EQ(maps[m - 1]->activeSelf(), m == map) << "seed " << seed;
        const engine::Vector3 at = scene.player->transform().position();
        const engine::Vector3 start = scene.session->playerSpawner->transform().position();
        // Height is left out of the comparison, so the player may stand higher or lower than the
        // spawn point.
        EXPECT_EQ(engine::Vector2(at.x, at.z), engine::Vector2(start.x, start.z)) << "seed " << seed;
        EXPECT_EQ(scene.session->playerSpawner->transform().parent(), &maps[map - 1]->transform());
    }
    for (int count : chosen) {
        EXPECT_GT(count, kRuns / 3 - 12);
        EXPECT_LT(count, kRuns / 3 + 12);
    }
}

TEST(GameManagerSurvival, StartLogsHandsOverTheChosenWeaponAndCountsTheFleshAgents) {
    test::SurvivalScene scene;
    engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, engine::PlayerBuilder::kRifleSlot);
    engine::Prefs().SetInt(Keys::TotalGrenades, 5);
    Constants.enemiesKilled = 9;  // a mission level's kills, already paid
    Constants.coinCollected = 4;
    // Tagged before the scene opens, so that the start finds them: two agents give an enemiesLeft
    // of 2 and two entries in the session's agents.
    for (int i = 0; i < 2; ++i) engine::GameObject::Create("Agent")->SetTag("Flesh");
    scene.Open();
    scene.engine.RunFor(1.0);

    EXPECT_EQ(test::EventNames(), std::vector<std::string>{"Survival_Started_"});
    auto* inventory = engine::GameObject::Find("FPS Weapons")->GetComponent<engine::WeaponInventory>();
    EXPECT_EQ(Constants.currentWeapon, engine::PlayerBuilder::kRifleSlot);
    EXPECT_TRUE(inventory->UnitAt(engine::PlayerBuilder::kRifleSlot)->owned);
    EXPECT_EQ(inventory->currentWeapon, engine::PlayerBuilder::kRifleSlot);
    EXPECT_EQ(inventory->UnitAt(engine::PlayerBuilder::kGrenadeSlot)->ammo, 5);
    EXPECT_EQ(Constants.enemiesLeft, 2);
    EXPECT_EQ(scene.session->agents.size(), 2u);
    EXPECT_EQ(Constants.enemiesKilled, 0) << "the fail screen pays this run's kills only";
    EXPECT_EQ(Constants.coinCollected, 4) << "the rest of the scoreboard is left alone";
}

// The player's death ends the run once: the HUD goes at once, the player 2 s later with the
// loading panel up, the interstitial (with a network) at 4 s and the fail screen at 5.5 s.
TEST(GameManagerSurvival, TheFailSequenceRunsOnceOnItsTimelineWithTheInterstitialOnlyOnANetwork) {
    for (const auto reach : {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable}) {
        const bool network = reach != NetworkReachability::NotReachable;
        SCOPED_TRACE(network);
        test::SurvivalScene scene;
        scene.engine.AddSystem(
            std::make_unique<engine::DeviceProfile>(engine::DeviceProfile::Settings{.internetReachability = reach}));
        scene.Open();
        scene.engine.RunFor(1.0);
        // There must be a gun to lose, or the null check after the death would prove nothing.
        ASSERT_NE(engine::GameObject::FindWithTag("gun"), nullptr);
        const float diedAt = Time::time();
        // Three triggers, two deaths and a direct FailMenu call, must start one sequence between
        // them.
        scene.fps->Die();
        scene.fps->Die();
        scene.session->FailMenu();
        scene.engine.RunFor(0.1);
        EXPECT_EQ(engine::GameObject::FindWithTag("gun"), nullptr);

        scene.engine.RunUntil([&] { return !scene.player->activeSelf(); }, 10.0);
        EXPECT_NEAR(Time::time() - diedAt, 2.0f, kFrame);
        EXPECT_TRUE(scene.session->loadingPanel->activeSelf());
        // The wait begins about 2 s after the death, so its limit of 2.2 s reaches about 4.2 s.
        // Without a network it runs to that limit, which shows the 4 s mark passing with no
        // request, and still ends before the fail screen is due at 5.5 s.
        scene.engine.RunUntil([&] { return scene.log.Contains("interstitial requested"); }, 2.2);
        EXPECT_EQ(scene.log.Count("interstitial requested"), network ? 1 : 0);
        if (network) {
            EXPECT_NEAR(Time::time() - diedAt, 4.0f, kFrame);
        }

        scene.engine.RunUntil([&] { return scene.CreatedCount("Menus/LevelFailMenu") > 0; }, 10.0);
        EXPECT_NEAR(scene.created.back().time - diedAt, 5.5f, kFrame);
        EXPECT_FALSE(scene.session->loadingPanel->activeSelf());
        // Longer than a whole 5.5 s sequence, so a second one begun by the repeated triggers would
        // have shown its screen by now.
        scene.engine.RunFor(6.0);
        EXPECT_EQ(scene.CreatedCount("Menus/LevelFailMenu"), 1);
    }
}

}  // namespace
