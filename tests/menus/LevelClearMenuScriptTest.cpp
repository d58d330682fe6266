/*
 * Covers the screen shown when a level is cleared: the gold it pays, the level it unlocks, its
 * sounds, banner and messages, and the scenes its buttons lead to. Opening does most of the work
 * in a single frame, paying the reward and moving the progress keys, so tests set Constants and
 * preferences before OpenScreen. Two tables of cases cover how progress changes and which scene
 * follows for each mode. Leaving is delayed, so those tests step through time to place the
 * interstitial and the scene load.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menus/LevelClearMenuScript.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "screens/ScreenFixture.h"

namespace {

class LevelClearMenuScriptTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the scenes and the audio manager used next depend on
        // its setup.
        ScreenFixture::SetUp();
        RegisterScenes({"MainMenu", "DreamLand", "TheArena", "Underpass", "ScifiHanger", "MetalEnvo"});
        // Entering the scene counts as its first build, so a test that reloads DreamLand expects a
        // count of 2.
        EnterScene("DreamLand");
        AudioManager::Instance->Play("gameplaybg");
    }

    // The screen as the level-clear sequence creates it, opened by one frame.
    LevelClearMenuScript& OpenScreen() {
        engine::GameObject* root = engine::GameObject::Create("LevelCLearMenu");
        screen = root->AddComponent<LevelClearMenuScript>();
        screen->missionRewardText = AddText(*root, "Mission");
        screen->headshotRewardText = AddText(*root, "Headshots");
        screen->killRewardText = AddText(*root, "Kills");
        screen->coinsReward = AddText(*root, "Coins");
        screen->totalGold = AddText(*root, "Total");
        screen->doubleRewardButton = AddChild(*root, "DoubleReward");
        screen->doubleRewardButtonText = AddText(*screen->doubleRewardButton, "Label");
        screen->loadingPanel = AddChild(*root, "Loading", false);
        screen->_DialoguePanel = AddMessagePanel(*root, "DialoguePanel", &message);
        // The references above must be set before this frame, in which the screen pays the reward
        // and fills its texts.
        engine.Step(kFrame);
        return *screen;
    }

    // The unusual default keeps a missing key from passing for a balance of 0.
    static int Stored(std::string_view key) { return engine::Prefs().GetInt(key, -100); }

    LevelClearMenuScript* screen = nullptr;
    engine::Text* message = nullptr;
};

TEST_F(LevelClearMenuScriptTest, PaysTheLevelRewardAndTheVideoDoublesIt) {
    engine::Prefs().SetInt(Keys::TotalGold, 30);
    Constants.selectedMode = 1;
    Constants.selectedLevel = 3;
    Constants.enemiesKilled = 10;
    Constants.coinCollected = 20;
    Constants.headshotScore = 10;
    LevelClearMenuScript& opened = OpenScreen();
    // Level 3 pays 3 x 30 = 90 and ten kills pay 10 x 25 = 250. Coins and headshot score count as
    // they are, so the total is 90 + 250 + 20 + 10 = 370.
    EXPECT_EQ(opened.missionRewardText->text, "90");
    EXPECT_EQ(opened.killRewardText->text, "250");
    EXPECT_EQ(opened.coinsReward->text, "20");
    EXPECT_EQ(opened.headshotRewardText->text, "10");
    EXPECT_EQ(opened.totalGold->text, "370");
    EXPECT_EQ(opened.doubleRewardButtonText->text, "370  x 2");
    EXPECT_EQ(Stored(Keys::TotalGold), 30 + 370);

    opened.DoubleReward();
    // The video pays the same 370 once more on top of what opening paid, so 740 in all is added to
    // the first 30.
    EXPECT_EQ(Stored(Keys::TotalGold), 30 + 740);
    EXPECT_FALSE(opened.doubleRewardButton->activeSelf());
    EXPECT_TRUE(opened._DialoguePanel->activeSelf());
    EXPECT_EQ(message->text, "Congratulations you recieved 740 Gold");
    // Still up at 2.8 s and gone at 3.2 s, which fits a message time of three seconds.
    engine.RunFor(2.8);
    EXPECT_TRUE(opened._DialoguePanel->activeSelf());
    engine.RunFor(0.4);
    EXPECT_FALSE(opened._DialoguePanel->activeSelf());

    opened.Next();
    engine.RunFor(5.0);
    EXPECT_EQ(Stored(Keys::TotalGold), 30 + 740) << "leaving pays nothing more";
}

// Progress of the selected mode before the clear, after opening and after Next.
struct ProgressCase {
    const char* name;
    int mode;
    int level;
    std::optional<int> unlocked;  // stored U, or no key
    std::optional<int> current;   // stored C, or no key
    int unlockedAfterClear;
    int currentAfterClear;
    int currentAfterNext;
    int levelAfterNext;
};

class LevelClearProgressTest : public LevelClearMenuScriptTest, public ::testing::WithParamInterface<ProgressCase> {};

// U is the highest unlocked level and C the pointer to the current one. A clear raises both by one
// when C has reached U, and leaves both alone when C is behind. Next moves C on by one only while
// it is still behind U.
TEST_P(LevelClearProgressTest, ClearUnlocksWhenThePointerHasCaughtUpAndNextMovesThePointerOn) {
    const ProgressCase& c = GetParam();
    Constants.selectedMode = c.mode;
    Constants.selectedLevel = c.level;
    const std::string unlockedKey = Keys::UnlockedLevelsM(c.mode);
    const std::string currentKey = Keys::CurrentLevelM(c.mode);
    if (c.unlocked) engine::Prefs().SetInt(unlockedKey, *c.unlocked);
    if (c.current) engine::Prefs().SetInt(currentKey, *c.current);

    OpenScreen();
    EXPECT_EQ(engine::Prefs().GetInt(unlockedKey), c.unlockedAfterClear);
    EXPECT_EQ(engine::Prefs().GetInt(currentKey), c.currentAfterClear);
    // No kills, coins or headshots are set, so the level's own 30 per level is the whole reward.
    EXPECT_EQ(Stored(Keys::TotalGold), 30 * c.level) << "the reward is paid in every mode";
    screen->Next();
    EXPECT_EQ(engine::Prefs().GetInt(currentKey), c.currentAfterNext);
    EXPECT_EQ(engine::Prefs().GetInt(unlockedKey), c.unlockedAfterClear);
    EXPECT_EQ(Constants.selectedLevel, c.levelAfterNext);
}

TEST_F(LevelClearMenuScriptTest, ALevelStartedOutsideSelectionWritesNoProgressKey) {
    Constants.selectedMode = 0;
    Constants.selectedLevel = 4;
    OpenScreen().Next();
    // Looks through all stored entries, so a progress key written for any mode would be found.
    for (const auto& entry : engine::Prefs().Entries()) {
        EXPECT_EQ(entry.key.find("Level"), std::string::npos) << entry.key;
    }
    EXPECT_EQ(Stored(Keys::TotalGold), 120);
}

// With U 6 and C 3, the clear changes nothing and Next makes C 4. With both at 24, the clear makes
// them 25 and the selected level goes back to 1. A replay of level 1 with both at 2 unlocks level
// 3, though the next level played is 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, LevelClearProgressTest,
    ::testing::Values(ProgressCase{"MissingKeysReadAsZero", 1, 1, std::nullopt, std::nullopt, 1, 1, 1, 2},
                      ProgressCase{"FreshMode", 2, 1, 1, 1, 2, 2, 2, 2},
                      ProgressCase{"ReplayUnlocksTheLevelAfterTheUnlocked", 3, 1, 2, 2, 3, 3, 3, 2},
                      ProgressCase{"PointerBehindUnlocksNothing", 1, 3, 6, 3, 6, 3, 4, 4},
                      ProgressCase{"LevelBeforeTheLastMovesToTheLast", 4, 23, 23, 23, 24, 24, 24, 24},
                      ProgressCase{"LastLevelWrapsToTheFirst", 5, 24, 24, 24, 25, 25, 25, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelClearMenuScriptTest, OpeningLogsTheClearSwitchesTheMusicAndShowsTheBanner) {
    Constants.selectedMode = 3;
    Constants.isInLevelAnalytic = true;
    Constants.currentMenuPanel = "MainMenu";
    // The logged level number comes from this key, not from the selected level.
    engine::Prefs().SetInt(Keys::CurrentLevel, 7);
    OpenScreen();
    EXPECT_EQ(Events(), std::vector<std::string>{"Level_Clear__ModeNum_3_LevelNum_7"});
    EXPECT_EQ(Constants.currentMenuPanel, "LevelClearMenu");
    EXPECT_FALSE(Constants.isInLevelAnalytic);
    EXPECT_FALSE(Playing("gameplaybg"));
    EXPECT_TRUE(Playing("levelcomplete"));
    EXPECT_TRUE(RectBannerOnScreen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game runs on under the screen";
}

// Next leads to the mode's level scene; a mode without one goes back to the main menu.
struct NextCase {
    int mode;
    const char* scene;
};

class LevelClearNextTest : public LevelClearMenuScriptTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(LevelClearNextTest, NextHidesTheBannerAtOnceThenShowsAnInterstitialAndLoadsTheScene) {
    Constants.selectedMode = GetParam().mode;
    Constants.selectedLevel = 2;
    OpenScreen().Next();
    EXPECT_FALSE(RectBannerOnScreen());
    EXPECT_TRUE(screen->loadingPanel->activeSelf());
    EXPECT_FALSE(Playing("levelcomplete"));
    EXPECT_TRUE(Playing("selectbtn"));

    engine.RunFor(1.8);
    EXPECT_EQ(Interstitials(), 0u);
    engine.RunFor(0.5);
    EXPECT_EQ(Interstitials(), 1u);
    engine.RunFor(1.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "DreamLand");
    engine.RunFor(1.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GetParam().scene);
    // DreamLand was already built once in SetUp, so mode 1 makes it two.
    EXPECT_EQ(builds[GetParam().scene], GetParam().mode == 1 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelClearNextTest,
                         ::testing::Values(NextCase{1, "DreamLand"}, NextCase{2, "TheArena"}, NextCase{3, "Underpass"},
                                           NextCase{4, "ScifiHanger"}, NextCase{5, "MetalEnvo"},
                                           NextCase{0, "MainMenu"}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(LevelClearMenuScriptTest, RestartReloadsTheLevelByIndexAtFullSpeed) {
    Constants.selectedMode = 1;
    Constants.selectedLevel = 5;
    LevelClearMenuScript& opened = OpenScreen();
    // Slowed only after opening, so it has to be Restart that brings the speed back to 1.
    engine::Time::SetTimeScale(0.5f);
    opened.Restart();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(RectBannerOnScreen());
    EXPECT_TRUE(opened.loadingPanel->activeSelf());
    engine.RunFor(4.5);
    EXPECT_EQ(builds["DreamLand"], 2);
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_EQ(Constants.selectedLevel, 5);
}

TEST_F(LevelClearMenuScriptTest, MenuGoesToTheMainMenuAndStoreOpensOverTheScreen) {
    Constants.selectedMode = 2;
    Constants.firstTime = true;
    LevelClearMenuScript& opened = OpenScreen();
    // The store is opened first to show that the screen still responds to Menu afterwards.
    opened.Store();
    EXPECT_EQ(storeMenus, 1);
    opened.Menu();
    EXPECT_EQ(Constants.selectedMode, 0);
    EXPECT_FALSE(Constants.firstTime);
    EXPECT_FALSE(Playing("levelcomplete"));
    EXPECT_FALSE(RectBannerOnScreen());
    engine.RunFor(4.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(LevelClearMenuScriptTest, TheFirstMessageToRunOutEndsTheOthersAndHidesThePanel) {
    LevelClearMenuScript& opened = OpenScreen();
    engine::Time::SetTimeScale(0.0f);  // messages run on real time
    opened.StartCoroutine(opened.ShowDialogue("first"), "ShowDialogue");
    engine.RunFor(1.0);
    opened.StartCoroutine(opened.ShowDialogue("second"), "ShowDialogue");
    EXPECT_EQ(message->text, "second");
    // Now 3.1 s after the first message and 2.1 s after the second. The first one's end hides the
    // panel although the second was due to stay until 4.0 s.
    engine.RunFor(2.1);
    EXPECT_FALSE(opened._DialoguePanel->activeSelf());

    // The second message's timer was ended with the first, so a third one keeps its full time.
    engine.RunFor(0.5);
    opened.StartCoroutine(opened.ShowDialogue("third"), "ShowDialogue");
    // The third message started at 3.6 s and it is now 5.1 s. A timer left over from the second
    // would have hidden the panel at 4.0 s.
    engine.RunFor(1.5);
    EXPECT_TRUE(opened._DialoguePanel->activeSelf());
    EXPECT_EQ(message->text, "third");
}

TEST_F(LevelClearMenuScriptTest, StarSoundsPlayAfterOneSecondThenEverySevenTenthsOnRealTime) {
    LevelClearMenuScript& opened = OpenScreen();
    engine::Time::SetTimeScale(0.0f);
    opened.StartCoroutine(opened.ShowStarsDelay());
    // Pairs of a wait and the number of sounds started by its end. The checks fall at 0.9, 1.1,
    // 1.8, 2.5 and 4.5 s, around sounds due at 1.0, 1.7 and 2.4 s; after the third no more follow.
    const std::vector<std::pair<double, int>> timeline{{0.9, 0}, {0.2, 1}, {0.7, 2}, {0.7, 3}, {2.0, 3}};
    for (const auto& [seconds, starts] : timeline) {
        engine.RunFor(seconds);
        EXPECT_EQ(Starts("playbtn"), starts);
    }
}

TEST_F(LevelClearMenuScriptTest, WorksWithoutAnAudioManager) {
    engine::Object::Destroy(&AudioManager::Instance->gameObject());
    // A frame is run so that the manager is gone before the screen opens. Opening, Next and the
    // star sounds must then all work without it.
    engine.Step(kFrame);
    Constants.selectedMode = 2;
    OpenScreen().Next();
    screen->StartCoroutine(screen->ShowStarsDelay());
    engine.RunFor(5.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TheArena");
}

}  // namespace
