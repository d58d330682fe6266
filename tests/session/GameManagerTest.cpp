/*
 * Plays a mission scene on a running engine and checks what the session object does over a level's
 * life: opening it, reporting analytics, ending it with a clear or fail screen, and fading the
 * panel. Tests set stored preferences and the global Constants, open the scene, and then run the
 * clock to just before and just after each delay. Results are read from the recorded events, the
 * list of created menus, the store and the fade panel's alpha.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "monetisation/AnalyticsEvents.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/log/Debug.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Image.h"
#include "player/FPSPlayer.h"
#include "player/LevelLoadFade.h"
#include "profile/ProfileKeys.h"
#include "support/MissionScene.h"
#include "support/Recorded.h"

using engine::Time;

namespace {

// Routines resume on frame boundaries: within a frame and a half of the exact time.
constexpr float kFrame = 0.03f;

std::vector<std::string> Events() { return test::EventNames(); }

// Each band excludes its lower bound and includes its upper one, whatever the labels suggest for
// fractions: 20.5 is already in FPS_21-30, exactly 20 still counts as FPS<20, and exactly 50 falls
// in FPS_41-50.
TEST(GameManager, FrameRateBandsAtTheirBoundaries) {
    const std::pair<float, const char*> cases[] = {
        {120.0f, "FPS>50"},
        {50.5f, "FPS>50"},
        {50.0f, "FPS_41-50"},
        {40.0f, "FPS_31-40"},
        {30.0f, "FPS_21-30"},
        {20.5f, "FPS_21-30"},
        {20.0f, "FPS<20"},
        {3.0f, "FPS<20"},
        {std::numeric_limits<float>::infinity(), "FPS>50"},  // a smoothed frame time of 0
    };
    for (const auto& [fps, name] : cases) EXPECT_EQ(AnalyticsEvents::FrameRateBand(fps), name) << fps;
}

TEST(GameManager, OpeningBuildsTheLevelPlacesThePlayerResetsTheScoreboardAndEquipsTheChosenWeapon) {
    test::MissionScene scene(3, 2);
    engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, engine::PlayerBuilder::kRifleSlot);
    engine::Prefs().SetInt(Keys::TotalGrenades, 4);
    engine::Prefs().SetInt(Keys::CurrentLevel, 3);
    engine::Prefs().SetInt(Keys::headshot, 7);
    // Leftovers of an earlier level are planted before opening, like the headshot count above, so
    // the zeros found afterwards must come from the reset.
    Constants.enemiesKilled = 9;
    Constants.levelClear = true;
    Constants.coinCollected = 30;
    scene.Open();
    scene.engine.RunFor(1.0);

    EXPECT_NE(engine::GameObject::Find("Level3"), nullptr);
    EXPECT_EQ(scene.player->transform().position().x, 3.0f) << "moved to level 3's spawn point";
    // The default of -1 shows that a 0 was written and the key not merely removed.
    EXPECT_EQ(engine::Prefs().GetInt(Keys::headshot, -1), 0);
    EXPECT_EQ(Constants.enemiesKilled, 0);
    EXPECT_FALSE(Constants.levelClear);
    EXPECT_EQ(Constants.coinCollected, 0);
    EXPECT_TRUE(Constants.isInLevelAnalytic);
    EXPECT_EQ(Events(), std::vector<std::string>{"ModeNum_2_LevelStarted_3"});

    auto* inventory = engine::GameObject::Find("FPS Weapons")->GetComponent<engine::WeaponInventory>();
    EXPECT_EQ(Constants.currentWeapon, engine::PlayerBuilder::kRifleSlot);
    EXPECT_TRUE(inventory->UnitAt(engine::PlayerBuilder::kRifleSlot)->owned);
    EXPECT_EQ(inventory->currentWeapon, engine::PlayerBuilder::kRifleSlot);
    // The grenade slot's ammunition comes from the stored total of 4.
    EXPECT_EQ(inventory->UnitAt(engine::PlayerBuilder::kGrenadeSlot)->ammo, 4);
}

TEST(GameManager, ThePlayersDeathFailsTheLevelOnceOnThePlayersOwnRunner) {
    for (const bool playerGoes : {false, true}) {
        SCOPED_TRACE(playerGoes);
        test::MissionScene scene(1);
        scene.Open();
        auto* fps = scene.player->AddComponent<FPSPlayer>();
        // The player component is added after opening, so the session has to be given it by hand
        // before the death can reach it.
        scene.session->fpsPlayerComponent = fps;
        scene.engine.RunFor(1.0);
        fps->Die();
        // A second death must not start a second fail sequence, which would create another menu.
        fps->Die();
        if (playerGoes) scene.player->SetActive(false);  // the fail sequence stops with its runner
        // Together with the 0.2 s below, this encloses the 4-second delay of the fail screen:
        // nothing at 3.9 s, one menu at 4.1 s.
        scene.engine.RunFor(3.9);
        EXPECT_EQ(scene.CreatedCount("Menus/LevelFailMenu"), 0);
        scene.engine.RunFor(0.2);
        EXPECT_EQ(scene.CreatedCount("Menus/LevelFailMenu"), playerGoes ? 0 : 1);
    }
}

TEST(GameManager, TheFrameRateEventComesAfterFiveSecondsOfUnpausedGameTime) {
    test::MissionScene scene(1);
    scene.Open();
    scene.engine.RunFor(3.0);
    Time::SetTimeScale(0.0001f);
    // Ten real seconds at this scale add only 0.001 s of game time. With 3.0 s before and 1.9 s
    // after, the total is about 4.9 s and the event is still due; the last 0.2 s carries it past
    // five.
    scene.engine.RunFor(10.0);
    // The single event so far is the level start.
    EXPECT_EQ(Events().size(), 1u);
    Time::SetTimeScale(1.0f);
    scene.engine.RunFor(1.9);
    EXPECT_EQ(Events().size(), 1u);
    scene.engine.RunFor(0.2);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1], "FPS>50") << "the average follows the real 50 frames a second";
}

TEST(GameManager, EachEndScreenComesOnItsTimeAndOnlyTheFirstEndCounts) {
    struct Case {
        bool clearFirst;
        const char* screen;
        float delay;
    };
    for (const Case& c : {Case{true, "Menus/LevelCLearMenu", 2.0f}, Case{false, "Menus/LevelFailMenu", 4.0f}}) {
        test::MissionScene scene(1);
        scene.Open();
        scene.engine.RunFor(1.0);
        const float start = Time::time();
        auto first = c.clearFirst ? scene.session->LevelClear() : scene.session->LevelFail();
        auto second = c.clearFirst ? scene.session->LevelFail() : scene.session->LevelClear();
        scene.session->StartCoroutine(std::move(first));
        scene.engine.RunFor(0.5);
        // The second end starts half a second into the first one's delay, while that screen is
        // still pending, and must neither replace it nor alter levelClear.
        scene.session->StartCoroutine(std::move(second));
        EXPECT_EQ(Constants.levelClear, c.clearFirst);
        // Outlasts the longer delay even when counted from the second start (0.5 + 4.0 s), so an
        // extra screen would have appeared by now.
        scene.engine.RunFor(6.0);
        ASSERT_EQ(scene.created.size(), 1u) << c.screen;
        EXPECT_EQ(scene.created[0].path, c.screen);
        EXPECT_NEAR(scene.created[0].time - start, c.delay, kFrame);
    }
}

// The scene binds these two to its controls: a 1.5-second fade in from opaque, and a 1-second
// fade out held opaque for a second and faded back in over another.
TEST(GameManager, TheBoundFadesRunOnTheLevelsFadePanel) {
    struct Case {
        void (GameManager::*fade)();
        std::vector<std::pair<float, float>> alphaAt;  // seconds after the call, alpha
        float hiddenAt;
    };
    // FadeIn at 1.4 s has 1 - 1.4 / 1.5 = 0.07 left. FadeOutAndIn is opaque from 1 s to 2 s and
    // halfway back at 2.5 s. Each hiddenAt lies 0.05 s after the fade's end, at 1.5 s and 3 s.
    for (const Case& c :
         {Case{&GameManager::FadeIn, {{0.75f, 0.5f}, {1.4f, 0.07f}}, 1.55f},
          Case{&GameManager::FadeOutAndIn, {{0.5f, 0.5f}, {1.0f, 1.0f}, {1.9f, 1.0f}, {2.5f, 0.5f}}, 3.05f}}) {
        test::MissionScene scene(1);
        engine::GameObject* panel = engine::GameObject::Create("LevelLoadFade");
        panel->AddComponent<engine::Image>()->color = engine::Color::clear;
        panel->AddComponent<LevelLoadFade>();
        scene.Open();
        scene.engine.RunFor(3.0);  // the scene has settled: fades in run at once
        const engine::Ref<LevelLoadFade> fade = LevelLoadFade::Instance;
        ASSERT_TRUE(fade);

        const float start = Time::time();
        (scene.session->*c.fade)();
        for (const auto& [at, alpha] : c.alphaAt) {
            // Targets are measured from the one start time, so the overshoot of one run does not
            // add to the next.
            const float until = start + at;
            scene.engine.RunUntil([until] { return Time::time() >= until; }, 10.0);
            EXPECT_NEAR(fade->fadeImage->color.a, alpha, 0.05f) << at;
            EXPECT_TRUE(panel->activeSelf()) << at;
        }
        const float hidden = start + c.hiddenAt;
        scene.engine.RunUntil([hidden] { return Time::time() >= hidden; }, 10.0);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FLOAT_EQ(fade->fadeImage->color.a, 0.0f);
    }
}

TEST(GameManager, TheThirdClearCompletesTheFirstClearChallengeWithItsLogLine) {
    test::MissionScene scene(1);
    scene.Open();
    // One clear short of the goal: the call below makes it three, which completes challenge 0 and
    // returns the counter to 0.
    engine::Prefs().SetInt(Keys::Chlng_clearlevel, 2);
    // The capture has to exist before the call for the completion line to be caught.
    engine::LogCapture log;
    scene.session->ClearChallange();
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng(0), 0), 1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_clearlevel, -1), 0);
    EXPECT_TRUE(log.Contains("Chlng   0 Completed"));
    EXPECT_EQ(scene.CreatedCount("Menus/ChallangeCompleted"), 1);
}

}  // namespace
