/*
 * Opens the main menu on a headless engine and checks what that does to the preference store, the
 * global Constants, the sounds and the screens built from templates. Tests set stored keys or
 * Constants first, because opening the menu reads or resets them, then act on the returned
 * listener and step frames before looking at the outcome. Two tables drive the parameterised
 * suites: level profiles against the progress text, and buttons against the screen, the sound and
 * whether the menu remains. A listener reference is good only until its menu is replaced, so later
 * steps go through the Instance pointers or open the menu again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "menus/MainMenuListener.h"
#include "menus/MenuFlowFixture.h"
#include "platform/core/Application.h"
#include "platform/log/Debug.h"
#include "platform/services/Screen.h"

namespace {

// The empty subclass gives these tests their own suite name and is the common base of the two
// parameterised suites below.
class MainMenuListenerTest : public MenuFlowFixture {};

// Collects the keys alone into an ordered set, so a comparison does not depend on the order in
// which the store lists its entries.
std::set<std::string> StoredKeys() {
    std::set<std::string> keys;
    for (const auto& entry : engine::Prefs().Entries()) keys.insert(entry.key);
    return keys;
}

TEST_F(MainMenuListenerTest, AFreshStoreGetsTheFirstStartKeysAndTheMenuShowsThem) {
    MainMenuListener& menu = OpenMainMenu();
    // The whole set is compared, so one key too many fails as well: showing the gems and the name
    // must not store TotalGems or inputname.
    EXPECT_EQ(StoredKeys(),
              (std::set<std::string>{"TotalGold", "sensitivityValue", "PrimaryWeaponIndex", "UnlockedLevels"}));
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 1000);
    EXPECT_FLOAT_EQ(engine::Prefs().GetFloat(Keys::sensitivityValue), 2.0f);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::PrimaryWeaponIndex), 2);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::UnlockedLevels), 1);
    EXPECT_EQ(menu.totalGold->text, "1000");
    EXPECT_EQ(menu.totalGems->text, "0");
    EXPECT_EQ(menu.nameDisplayText->text, "Enter your name");
    EXPECT_EQ(menu.progressText->text, "0.0%");
    EXPECT_FLOAT_EQ(Constants.sensitivity, 2.0f);
}

TEST_F(MainMenuListenerTest, ALaterOpeningKeepsTheStoredProfile) {
    // Every value here differs from its first-start default, for example 35 gold against 1000, so
    // an opening that wrote the defaults again would be noticed.
    engine::Prefs().SetInt(Keys::TotalGold, 35);
    engine::Prefs().SetInt(Keys::TotalGems, 7);
    engine::Prefs().SetFloat(Keys::sensitivityValue, 4.5f);
    engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, 4);
    engine::Prefs().SetString(Keys::inputname, "Kaya");
    MainMenuListener& menu = OpenMainMenu();
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 35);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::PrimaryWeaponIndex), 4);
    EXPECT_EQ(menu.totalGold->text, "35");
    EXPECT_EQ(menu.totalGems->text, "7");
    EXPECT_EQ(menu.nameDisplayText->text, "Kaya");
    EXPECT_FLOAT_EQ(Constants.sensitivity, 4.5f);
}

TEST_F(MainMenuListenerTest, OpeningResetsTheRunAndTheMenuMusicReplacesTheLevelMusic) {
    // These values stand for what a finished level leaves behind. Each differs from what the
    // opening must set, so none of the checks below can pass by accident.
    Constants.currentMenuPanel = "LevelClearMenu";
    Constants.isInLevelAnalytic = true;
    Constants.waveNumber = 3;
    Constants.totalWaves = 4;
    Constants.selectedLevel = 9;
    AudioManager::Instance->Play("gameplaybg");
    engine::Time::SetTimeScale(0.0001f);
    engine::Application::SetTargetFrameRate(30);

    MainMenuListener& menu = OpenMainMenu();
    EXPECT_EQ(Constants.currentMenuPanel, "MainMenu");
    EXPECT_FALSE(Constants.isInLevelAnalytic);
    EXPECT_EQ(Constants.waveNumber, 0);
    EXPECT_EQ(Constants.totalWaves, 0);
    EXPECT_EQ(Constants.selectedLevel, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 120);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_TRUE(Playing("mainmenu"));
    EXPECT_FALSE(Playing("gameplaybg"));
    // The fixture's sound table gives every sound a volume of 0.4, so 1.0 on the source shows that
    // opening the menu raised it.
    EXPECT_FLOAT_EQ(SoundCalled("mainmenu").source->volume, 1.0f);

    // The distance is changed after the opening, so only work done on each frame can bring it back
    // to 30.
    menu.can->planeDistance = 100.0f;
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(menu.can->planeDistance, 30.0f) << "the canvas is put back every frame";
}

// The overall progress counts the levels cleared in every mode, each mode up to its 23 steps.
struct ProgressCase {
    const char* name;
    // A stored value is the highest unlocked level, one more than the levels cleared: 24 stands
    // for all 23 steps of a mode, and both 1 and 0 count as nothing cleared.
    std::array<std::optional<int>, 5> unlocked;  // "UnlockedLevelsM1".."M5", or no key
    std::optional<int> oldCounter;               // a stored "UnlockedLevels"
    const char* text;
};

class MainMenuProgressTest : public MainMenuListenerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MainMenuProgressTest, ShowsTheLevelsClearedOverAllModes) {
    const ProgressCase& c = GetParam();
    for (int mode = 1; mode <= 5; ++mode) {
        // An empty optional leaves the key out of the store altogether, which is a different
        // profile from one that holds 0.
        if (const auto value = c.unlocked[static_cast<std::size_t>(mode - 1)]) SetUnlocked(mode, *value);
    }
    if (c.oldCounter) engine::Prefs().SetInt(Keys::UnlockedLevels, *c.oldCounter);
    MainMenuListener& menu = OpenMainMenu();
    EXPECT_EQ(menu.progressText->text, c.text);
    if (c.oldCounter) {
        // A stored 50 has to come back as 1, while the progress text is worked out from the
        // per-mode keys alone.
        EXPECT_EQ(engine::Prefs().GetInt(Keys::UnlockedLevels), 1) << "the old counter is kept as 1";
    }
}

constexpr std::nullopt_t none = std::nullopt;

// Five modes of 23 steps make 115. {6, 1, 1, 1, 1} clears 5, and 5/115 is 4.3%; {24, 12, 3, 1, 1}
// clears 23 + 11 + 2 = 36, which is 31.3%. An unlocked count of 30 is capped at 23 steps, giving
// 20.0%, where 29 uncapped steps would give 25.2%.
INSTANTIATE_TEST_SUITE_P(
    Profiles, MainMenuProgressTest,
    ::testing::Values(ProgressCase{"NoLevelProfile", {none, none, none, none, none}, none, "0.0%"},
                      ProgressCase{"EveryModeAtItsFirstLevel", {1, 1, 1, 1, 1}, none, "0.0%"},
                      ProgressCase{"ZeroReadsAsNothingCleared", {0, 0, 1, 1, 1}, none, "0.0%"},
                      ProgressCase{"FiveLevelsOfModeOne", {6, 1, 1, 1, 1}, none, "4.3%"},
                      ProgressCase{"SeveralModes", {24, 12, 3, 1, 1}, none, "31.3%"},
                      ProgressCase{"EveryModeComplete", {24, 24, 24, 24, 24}, none, "100.0%"},
                      ProgressCase{"AModePlayedPastItsEndCountsItsOwnSteps", {30, 1, 1, 1, 1}, none, "20.0%"},
                      ProgressCase{"TheOldCounterDoesNotMoveIt", {1, 1, 1, 1, 1}, 50, "0.0%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuListenerTest, TheBarFillsTowardTheProgressOverTwoSecondsOfGameTime) {
    StoreLevelProfile({24, 24, 24, 1, 1});  // 69 of 115 steps: 60%
    MainMenuListener& menu = OpenMainMenu();
    EXPECT_FLOAT_EQ(menu.completedLevels, 60.0f);
    // Opening already ran one 0.1 s frame, so this makes 1.0 s, half of the two seconds, and the
    // bar stands at half of 0.6. The template leaves the bar full, so the opening must also have
    // emptied it.
    engine.RunFor(0.9);  // one second of filling with the opening frame
    EXPECT_NEAR(menu.progressFillbar->fillAmount(), 0.3f, 1e-4f);
    // Three seconds have now passed, one more than the filling takes, which shows that the bar
    // stops at the progress and does not run on.
    engine.RunFor(2.0);
    EXPECT_NEAR(menu.progressFillbar->fillAmount(), 0.6f, 1e-4f);
}

TEST_F(MainMenuListenerTest, TheFourthOpeningOfTheMenusHandsOverToTheChallenges) {
    MainMenuListener& first = OpenMainMenu();
    // The counter reads 2 after this opening, 3 once level selection has opened and 4 after the
    // return to the main menu. Only at 4 does the menu hand over.
    EXPECT_EQ(Constants.dealPanelCounter, 2);
    // Three seconds is well past the one-second wait, so the challenges stay away because of the
    // counter and not for lack of time.
    engine.RunFor(3.0);
    EXPECT_EQ(builds["Menus/ChallengePanel"], 0);
    EXPECT_EQ(MainMenuListener::Instance, &first);

    first.Play();
    engine.Step(kFrame);
    EXPECT_EQ(MainMenuListener::Instance, nullptr) << "play replaces the menu";
    ASSERT_NE(LevelSelectionListener::Instance, nullptr);
    EXPECT_EQ(Constants.dealPanelCounter, 3);

    LevelSelectionListener::Instance->BacktoMainMenu();
    engine.Step(kFrame);
    ASSERT_NE(MainMenuListener::Instance, nullptr);
    EXPECT_EQ(Constants.dealPanelCounter, 4);
    // With the opening frame this is 0.9 s, just short of the one-second wait; the next 0.3 s
    // carry it past.
    engine.RunFor(0.8);
    EXPECT_EQ(builds["Menus/ChallengePanel"], 0) << "the hand-over waits a second";
    engine.RunFor(0.3);
    EXPECT_EQ(builds["Menus/ChallengePanel"], 1);
    engine.Step(kFrame);
    EXPECT_EQ(MainMenuListener::Instance, nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("MainMenu"), nullptr);
}

TEST_F(MainMenuListenerTest, TheGameStartIsLoggedOncePerRun) {
    OpenMainMenu().Play();
    engine.Step(kFrame);
    LevelSelectionListener::Instance->BacktoMainMenu();
    engine.RunFor(0.5);
    // The main menu has opened twice by now, yet the event appears once. Constants.gameStarted
    // stays set between the two openings.
    EXPECT_EQ(Events(), std::vector<std::string>{"GameStarted"});
    EXPECT_TRUE(Constants.gameStarted);
}

// A button, the screen it creates, what it plays, and whether the menu stays under it.
struct ButtonCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing and
    // convert to it.
    void (*press)(MainMenuListener&);
    const char* screen;
    const char* sound;
    bool menuStays;
};

class MainMenuButtonTest : public MainMenuListenerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MainMenuButtonTest, OpensItsScreen) {
    const ButtonCase& c = GetParam();
    MainMenuListener& menu = OpenMainMenu();
    // The sound is judged by the difference, so starts from before the press do not count.
    const int soundsBefore = Starts(c.sound);
    c.press(menu);
    engine.Step(kFrame);
    EXPECT_EQ(builds[c.screen], 1);
    EXPECT_EQ(Starts(c.sound), soundsBefore + 1);
    EXPECT_EQ(engine::GameObject::FindWithTag("MainMenu") != nullptr, c.menuStays);
}

// Play and Inventory sound "playbtn" and take the menu down; the other three sound "selectbtn" and
// open over it.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MainMenuButtonTest,
    ::testing::Values(
        ButtonCase{"Play", [](MainMenuListener& m) { m.Play(); }, "Menus/LevelSelection", "playbtn", false},
        ButtonCase{"Inventory", [](MainMenuListener& m) { m.Inventory(2); }, "Menus/Inventory", "playbtn", false},
        ButtonCase{"Store", [](MainMenuListener& m) { m.Store(1); }, "Menus/StoreMenu", "selectbtn", true},
        ButtonCase{"Settings", [](MainMenuListener& m) { m.Settings(); }, "Menus/SettingsMenu", "selectbtn", true},
        ButtonCase{"PrivacyPolicy", [](MainMenuListener& m) { m.PrivacyPolicy(); }, "Menus/PrivacyPolicy", "selectbtn",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuListenerTest, InventoryAndStoreHandTheirArgumentsOnAndTheChallengesReplaceTheMenu) {
    MainMenuListener& menu = OpenMainMenu();
    menu.Store(3);
    EXPECT_EQ(Constants.storePanelNumber, 3);
    menu.Inventory(2);
    EXPECT_EQ(Constants.inventoryGunNum, 2);
    // Inventory replaces the menu, and this frame lets the first one go before a second is opened.
    engine.Step(kFrame);

    MainMenuListener& second = OpenMainMenu();
    const int soundsBefore = Starts("playbtn") + Starts("selectbtn");
    second.ShowChallangePanel();
    engine.Step(kFrame);
    EXPECT_EQ(builds["Menus/ChallengePanel"], 1);
    EXPECT_EQ(engine::GameObject::FindWithTag("MainMenu"), nullptr);
    EXPECT_EQ(Starts("playbtn") + Starts("selectbtn"), soundsBefore) << "the challenges button plays nothing";
}

TEST_F(MainMenuListenerTest, FreeCoinsPayAndAFailedVideoShowsItsMessageForTwoAndAHalfSeconds) {
    MainMenuListener& menu = OpenMainMenu();
    menu.FreeCoins();
    // The first start stored 1000 gold, so one reward of 100 makes 1100, and the text must follow
    // without another frame.
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 1100);
    EXPECT_EQ(menu.totalGold->text, "1100");

    menu.FailVideo();
    EXPECT_TRUE(menu.nameDialoguePanel->activeSelf());
    EXPECT_EQ(mainMenuMessage->text, "Video Failed to load, Please check your internet connection.");
    engine.RunFor(2.4);
    EXPECT_TRUE(menu.nameDialoguePanel->activeSelf());
    // The first message runs out 2.5 s after it was shown, which is 0.1 s from here, and takes the
    // second one with it. The second timer ends at about 4.9 s and must find nothing to bring
    // back.
    menu.FailVideo();  // a second message: the first to run out takes the panel down
    engine.RunFor(0.2);
    EXPECT_FALSE(menu.nameDialoguePanel->activeSelf());
    engine.RunFor(3.0);
    EXPECT_FALSE(menu.nameDialoguePanel->activeSelf());
}

TEST_F(MainMenuListenerTest, SurvivalIsALoggedMissingSceneUntilItIsInTheBuildAndExitQuits) {
    MainMenuListener& menu = OpenMainMenu();
    {
        // The capture covers only the attempt made while the scene is not registered. That attempt
        // must leave the active scene as it was.
        engine::LogCapture log;
        menu.StartSsurvival();
        engine.RunFor(0.5);
        EXPECT_TRUE(log.Contains("Survival"));
        EXPECT_EQ(ActiveScene(), "MainMenu");
    }
    RegisterScenes({"Survival"});
    MainMenuListener::Instance->StartSsurvival();
    engine.RunFor(0.5);
    EXPECT_EQ(ActiveScene(), "Survival");

    MainMenuListener& again = OpenMainMenu();
    again.Exit();
    engine.Step(kFrame);
    EXPECT_TRUE(engine.HasQuit());
}

}  // namespace
