/*
 * Opens a HUD built by hand and checks how its public calls move values between the preference
 * store, the global Constants, the readout texts and the active flags of its child objects. The
 * fixture gives each test a fresh store and reset Constants, and counts the popups and pause menus
 * created from resource paths. Tests put stored values and Constants in place before OpenHud,
 * because the opening frame reads them, then call the HUD and look at both the stored number and
 * what is displayed. Toast tests also run the clock, since a toast hides itself after a second of
 * game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/QualitySettings.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "screens/HudMenuListener.h"
#include "support/FreshConstants.h"

using engine::GameObject;

namespace {

// Holds raw pointers to the most recently opened HUD, player and toast text; a further OpenHud
// call overwrites them, and destroying the HUD leaves them dangling.
class HudMenuListenerTest : public ::testing::Test {
protected:
    // Serves both as the engine's frame length and as the step the tests take, so half a second is
    // five frames.
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        // Constants is global and would otherwise carry the mode, level and kill count of one test
        // into the next.
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        CountCreations("Menus/ChallangeCompleted", popups);
        CountCreations("Menus/LevelPauseMenu", pauseMenus);
    }

    void CountCreations(const std::string& path, int& count) {
        // The counter is captured by reference and must outlive the registered builder, while the
        // path is copied because the builder runs after this call has returned.
        engine::Resources::Register(path, [&count, path] {
            ++count;
            return GameObject::Create(path);
        });
    }

    // The HUD with its readouts, switches, layouts, toast box and weapon wheel; a player with a
    // heal effect when `withPlayer`. Opened by one frame.
    HudMenuListener& OpenHud(bool withPlayer = true) {
        GameObject* root = GameObject::Create("HUD");
        hud = root->AddComponent<HudMenuListener>();
        // The references are set before the step at the end, since the opening frame fills the
        // readouts and sets the two switches.
        hud->enemiesRemainingText = AddText(*root, "Kills");
        hud->totalEnemiesText = AddText(*root, "Quota");
        hud->sceneNumText = AddText(*root, "Mode");
        hud->levelNumText = AddText(*root, "Level");
        hud->medkitsRemainingText = AddText(*root, "Medkits");
        hud->grenadesRemainingText = AddText(*root, "Grenades");
        hud->AutoOn = GameObject::Create("AutoOn", &root->transform());
        hud->AutoOff = GameObject::Create("AutoOff", &root->transform());
        hud->HUD_Main = GameObject::Create("HUD_Main", &root->transform());
        hud->HUD_MountedGun = GameObject::Create("HUD_MountedGun", &root->transform());
        // The wheel and the toast box start hidden, so finding them active later proves that a
        // call showed them.
        hud->rotatingGunEmersiveUI = Inactive("WeaponWheel", *root);
        hud->dialogueBox = Inactive("DialogueBox", *root);
        toastText = AddText(*hud->dialogueBox, "Text");
        if (withPlayer) {
            player = GameObject::Create("Player")->AddComponent<FPSPlayer>();
            player->healEffect = Inactive("HealEffect", player->gameObject());
            hud->playerComponent = player;
        }
        engine.Step(kFrame);
        return *hud;
    }

    static engine::Text* AddText(GameObject& parent, std::string name) {
        return GameObject::Create(std::move(name), &parent.transform())->AddComponent<engine::Text>();
    }
    static GameObject* Inactive(std::string name, GameObject& parent) {
        GameObject* object = GameObject::Create(std::move(name), &parent.transform());
        object->SetActive(false);
        return object;
    }
    // The default of -100 keeps a missing key apart from a stored 0, so an expected 0 passes only
    // if it was really written.
    static int Stored(std::string_view key) { return engine::Prefs().GetInt(key, -100); }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    HudMenuListener* hud = nullptr;
    FPSPlayer* player = nullptr;
    engine::Text* toastText = nullptr;
    int popups = 0;
    int pauseMenus = 0;
};

TEST_F(HudMenuListenerTest, SwitchesAreStoredOnOnTheFirstRunAndReadAfterwards) {
    struct Case {
        std::optional<int> aimAssist;
        std::optional<int> autoShoot;
        int storedAim;
        int storedAuto;
    };
    // The first case stores nothing and expects both switches to be written as 1. The others store
    // each remaining mix of values, such as 1 and 0, and expect them back unchanged, so opening
    // must not overwrite a choice already made.
    for (const Case& c :
         std::vector<Case>{{std::nullopt, std::nullopt, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}}) {
        // Each pass needs an empty store, or the values written by the previous case would hide a
        // missing key.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        if (c.aimAssist) engine::Prefs().SetInt(Keys::AimAssist, *c.aimAssist);
        if (c.autoShoot) engine::Prefs().SetInt(Keys::AutoShoot, *c.autoShoot);
        HudMenuListener& opened = OpenHud(false);
        EXPECT_EQ(HudMenuListener::Instance, &opened);
        EXPECT_EQ(Stored(Keys::AimAssist), c.storedAim);
        EXPECT_EQ(Stored(Keys::AutoShoot), c.storedAuto);
        EXPECT_EQ(Constants.aimAssist, c.storedAim == 1);
        EXPECT_EQ(Constants.autoShoot, c.storedAuto == 1);
        EXPECT_EQ(opened.AutoOn->activeSelf(), c.storedAuto == 1);
        EXPECT_EQ(opened.AutoOff->activeSelf(), c.storedAuto != 1);
        // The old HUD is destroyed and a frame is run before the next pass opens its own, so
        // Instance is compared with a HUD that has no rival.
        engine::Object::Destroy(&opened.gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(HudMenuListenerTest, AutoShootButtonsFlipTheSwitchAndEachOther) {
    HudMenuListener& opened = OpenHud(false);
    // AutoOn is the object displayed while auto-shoot is on, so its function switches the setting
    // off: the 1 stored at opening becomes 0. AutoOffFunc does the reverse.
    opened.AutoOnFunc();
    EXPECT_EQ(Stored(Keys::AutoShoot), 0);
    EXPECT_FALSE(Constants.autoShoot);
    EXPECT_FALSE(opened.AutoOn->activeSelf());
    EXPECT_TRUE(opened.AutoOff->activeSelf());
    opened.AutoOffFunc();
    EXPECT_EQ(Stored(Keys::AutoShoot), 1);
    EXPECT_TRUE(Constants.autoShoot);
    EXPECT_TRUE(opened.AutoOn->activeSelf());
    EXPECT_FALSE(opened.AutoOff->activeSelf());
}

TEST_F(HudMenuListenerTest, ReadoutsShowKillsTowardTheQuotaAndTheStoredSupplies) {
    // These values must be in place before OpenHud, which takes the readouts from them during its
    // frame.
    Constants.selectedMode = 2;
    Constants.selectedLevel = 1;
    Constants.totalEnemies = 6;
    engine::Prefs().SetInt(Keys::TotalMedkits, 4);
    engine::Prefs().SetInt(Keys::TotalGrenades, 7);
    HudMenuListener& opened = OpenHud(false);
    EXPECT_EQ(opened.enemiesRemainingText->text, "0");
    // The separator belongs to the second text of each pair: "0" and "/6" read as 0/6, and "2" and
    // "-1" as mode 2, level 1, not as a negative number.
    EXPECT_EQ(opened.totalEnemiesText->text, "/6");
    EXPECT_EQ(opened.sceneNumText->text, "2");
    EXPECT_EQ(opened.levelNumText->text, "-1");
    EXPECT_EQ(opened.medkitsRemainingText->text, "4");
    EXPECT_EQ(opened.grenadesRemainingText->text, "7");

    Constants.enemiesKilled = 3;
    // The kill readout is refreshed through this call after the counter changes; the test runs no
    // frame in between.
    opened.UpdateTotalEnemies();
    EXPECT_EQ(opened.enemiesRemainingText->text, "3");
}

TEST_F(HudMenuListenerTest, MedkitHealsToFullAndIsSpentUntilNoneAreLeft) {
    engine::Prefs().SetInt(Keys::TotalMedkits, 1);
    HudMenuListener& opened = OpenHud();
    player->hitPoints = 40.0f;

    opened.ConsumeAndUpdateMedKits();
    EXPECT_FLOAT_EQ(player->hitPoints, player->maximumHitPoints);
    EXPECT_TRUE(player->healEffect->activeSelf());
    EXPECT_EQ(Stored(Keys::TotalMedkits), 0);
    EXPECT_EQ(opened.medkitsRemainingText->text, "0");
    EXPECT_EQ(Stored(Keys::Chlng_usemedkit), 1);

    // Health and effect are put back to their state before the first heal, so a second heal would
    // be visible in either of them. With the stock at 0, neither the stock nor the challenge
    // counter may move.
    player->hitPoints = 40.0f;
    player->healEffect->SetActive(false);
    opened.ConsumeAndUpdateMedKits();
    EXPECT_FLOAT_EQ(player->hitPoints, 40.0f) << "no medkit left: nothing happens";
    EXPECT_FALSE(player->healEffect->activeSelf());
    EXPECT_EQ(Stored(Keys::TotalMedkits), 0);
    EXPECT_EQ(Stored(Keys::Chlng_usemedkit), 1);
}

TEST_F(HudMenuListenerTest, ThirdMedkitCompletesTheFirstChallengeAndTheNextNeedsEightMore) {
    engine::Prefs().SetInt(Keys::TotalMedkits, 20);
    HudMenuListener& opened = OpenHud();
    // The third use brings the counter to its goal, which marks challenge 5, shows one popup and
    // sets the counter back to 0, so the next goal counts from there.
    for (int i = 0; i < 3; ++i) opened.ConsumeAndUpdateMedKits();
    EXPECT_EQ(Stored(Keys::Chlng(5)), 1);
    EXPECT_EQ(Stored(Keys::Chlng_usemedkit), 0);
    EXPECT_EQ(popups, 1);

    for (int i = 0; i < 7; ++i) opened.ConsumeAndUpdateMedKits();
    // Read with a default of 0 because the key may not exist yet; Stored would give -100 for it.
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng(12), 0), 0);
    opened.ConsumeAndUpdateMedKits();
    EXPECT_EQ(Stored(Keys::Chlng(12)), 1);
    EXPECT_EQ(popups, 2);
    // Three uses for the first goal and eight for the second leave 20 - 11 = 9.
    EXPECT_EQ(Stored(Keys::TotalMedkits), 9);
}

TEST_F(HudMenuListenerTest, MedkitWithoutAPlayerIsStillSpent) {
    engine::Prefs().SetInt(Keys::TotalMedkits, 2);
    // Healing depends on a player but spending does not: with playerComponent unset the stock
    // still goes from 2 to 1.
    OpenHud(false).ConsumeAndUpdateMedKits();
    EXPECT_EQ(Stored(Keys::TotalMedkits), 1);
}

TEST_F(HudMenuListenerTest, EachThrowSpendsAStoredGrenadeDownToZero) {
    engine::Prefs().SetInt(Keys::TotalGrenades, 2);
    HudMenuListener& opened = OpenHud(false);
    opened.ConsumeAndUpdateGrenades();
    EXPECT_EQ(Stored(Keys::TotalGrenades), 1);
    EXPECT_EQ(opened.grenadesRemainingText->text, "1");
    opened.ConsumeAndUpdateGrenades();
    // The third throw finds a stock of 0 and must leave it there instead of storing -1.
    opened.ConsumeAndUpdateGrenades();
    EXPECT_EQ(Stored(Keys::TotalGrenades), 0);
    EXPECT_EQ(opened.grenadesRemainingText->text, "0");
}

TEST_F(HudMenuListenerTest, LayoutsAreTheSceneHudsWhicheverHudIsAsked) {
    HudMenuListener& opened = OpenHud(false);
    // A second HUD that never started: its layout calls reach the scene's HUD.
    GameObject* spare = GameObject::Create("SpareHud");
    // Deactivated before the component is added, so that the spare does not open and take the
    // place of the scene's HUD.
    spare->SetActive(false);
    HudMenuListener* other = spare->AddComponent<HudMenuListener>();
    struct Case {
        void (HudMenuListener::*call)();
        bool main;
        bool mounted;
    };
    // The order makes every call change something: mounted replaces main, hiding clears mounted,
    // and main comes back from a state where both are off.
    for (const Case& c : std::vector<Case>{{&HudMenuListener::ShowUIMounted, false, true},
                                           {&HudMenuListener::HideAllUI, false, false},
                                           {&HudMenuListener::ShowUIMain, true, false}}) {
        (other->*c.call)();
        EXPECT_EQ(opened.HUD_Main->activeSelf(), c.main);
        EXPECT_EQ(opened.HUD_MountedGun->activeSelf(), c.mounted);
    }
}

TEST_F(HudMenuListenerTest, PauseOpensThePauseScreenHidesTheHudAndAlmostStopsGameTime) {
    HudMenuListener& opened = OpenHud(false);
    opened.PauseScene();
    EXPECT_EQ(pauseMenus, 1);
    EXPECT_FALSE(opened.HUD_Main->activeSelf());
    EXPECT_FALSE(opened.HUD_MountedGun->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0001f);

    // A toast shown now waits on game time, so it stays up.
    opened.StartCoroutine(opened.ShowDialogue("Paused"));
    // Five real seconds advance game time by only 5 * 0.0001 = 0.0005 s, far short of the second a
    // toast lasts.
    engine.RunFor(5.0);
    EXPECT_TRUE(opened.dialogueBox->activeSelf());
}

TEST_F(HudMenuListenerTest, ANewToastReplacesTheTextAndTheFirstTimerHidesTheBox) {
    HudMenuListener& opened = OpenHud(false);
    // The toasts run on a separate object, so that the runner and the HUD can be taken away
    // independently further down.
    auto* runner = GameObject::Create("WaveManager")->AddComponent<engine::Component>();
    runner->StartCoroutine(opened.ShowDialogue("Wave Number 1"));
    EXPECT_TRUE(opened.dialogueBox->activeSelf());
    EXPECT_EQ(toastText->text, "Wave Number 1");
    engine.RunFor(0.5);
    runner->StartCoroutine(opened.ShowDialogue("Wave 1 Ended"));
    EXPECT_EQ(toastText->text, "Wave 1 Ended");
    // It is now 1.1 s after the first toast and 0.6 s after the second. The first timer has run
    // out and closes the box, although the second text has not had its full second.
    engine.RunFor(0.6);
    EXPECT_FALSE(opened.dialogueBox->activeSelf()) << "one second after the first toast";

    // A toast whose runner goes away while it waits takes the box down with it.
    runner->StartCoroutine(opened.ShowDialogue("DOUBLE CLICKED !!!"));
    // Deactivating the runner stops its routines, and the box must close at once, as no frame runs
    // before the check.
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(opened.dialogueBox->activeSelf()) << "a toast stopped halfway";
    // The runner has to be active again to carry the next toast.
    runner->gameObject().SetActive(true);

    // A toast whose HUD goes away while it waits on another runner ends quietly.
    runner->StartCoroutine(opened.ShowDialogue("Wave Number 2"));
    engine::Object::Destroy(&opened.gameObject());
    // Longer than the toast's one-second wait, so the routine wakes up after its HUD has gone and
    // has to cope with that.
    engine.RunFor(1.5);
    EXPECT_FALSE(HudMenuListener::Instance);
}

TEST_F(HudMenuListenerTest, SceneControlsChangeSceneRestartSetQualityAndOpenTheWheel) {
    const std::vector<std::string> scenes{"MainMenu", "DreamLand", "TheArena"};
    std::vector<int> builds(scenes.size(), 0);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The index is captured by value, as the loop variable is gone when the builder runs. The
        // vector has its full size beforehand, so the counters stay in place.
        engine::SceneManager::Register(scenes[i], [&builds, i] { ++builds[i]; });
    }
    HudMenuListener& opened = OpenHud(false);
    opened.LongPressDialogue();
    EXPECT_TRUE(opened.rotatingGunEmersiveUI->activeSelf());
    // The highest valid index, one less than the number of quality names.
    const int quality = static_cast<int>(engine::QualitySettings::names().size()) - 1;
    opened.SetQuality(quality);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), quality);

    // The argument is both the mode to select and the scene's position in registration order, so 2
    // leads to TheArena. The load takes effect in the following step.
    opened.ChangeScene(2);
    EXPECT_EQ(Constants.selectedMode, 2);
    engine.Step(kFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TheArena");

    OpenHud(false).RestartScene();
    engine.Step(kFrame);
    // TheArena was built twice, by the change of scene and by the restart, and the other scenes
    // were not built at all.
    EXPECT_EQ(builds, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TheArena");
}

}  // namespace
