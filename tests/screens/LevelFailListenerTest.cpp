/*
 * Tests the level-fail screen: the gold it pays, the event and banner on opening, and the ways out
 * of it. The fixture enters a level with its music playing, and OpenScreen() creates the screen
 * and steps the one frame in which it pays and freezes the game. Because the time scale is then
 * zero, leaving must wait on real time, which the tests probe by running the engine to just before
 * and just after each delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "screens/LevelFailListener.h"
#include "screens/ScreenFixture.h"

namespace {

class LevelFailListenerTest : public ScreenFixture {
protected:
    // The base set-up must come first and scenes be registered before one is entered. Entering
    // DreamLand counts as its first build, and the music gives the screen something to stop.
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterScenes({"MainMenu", "DreamLand"});
        EnterScene("DreamLand");
        AudioManager::Instance->Play("gameplaybg");
    }

    // The screen as the level-fail sequence creates it, opened by one frame.
    LevelFailListener& OpenScreen() {
        // Each call pays a reward as the screen opens, so set the level, the kills and the gold
        // beforehand.
        engine::GameObject* root = engine::GameObject::Create("LevelFailMenu");
        screen = root->AddComponent<LevelFailListener>();
        screen->missionRewardText = AddText(*root, "MissionReward");
        screen->killRewardText = AddText(*root, "KillReward");
        screen->loadingPanel = AddChild(*root, "Loading", false);
        engine.Step(kFrame);
        return *screen;
    }

    LevelFailListener* screen = nullptr;
};

TEST_F(LevelFailListenerTest, PaysFifteenPerLevelAndTwelvePerKillOnceWhenItOpens) {
    struct Case {
        int level;
        int kills;
        std::string mission;
        std::string killPart;
        int total;
    };
    for (const Case& c : std::vector<Case>{{3, 4, "45", "48", 93}, {5, 0, "75", "0", 75}, {1, 17, "15", "204", 219}}) {
        // Gold goes back to 100 for each case, so level 3 with 4 kills must end at 100 + 45 + 48 =
        // 193.
        engine::Prefs().SetInt(Keys::TotalGold, 100);
        Constants.selectedLevel = c.level;
        Constants.enemiesKilled = c.kills;
        LevelFailListener& opened = OpenScreen();
        EXPECT_EQ(opened.missionRewardText->text, c.mission);
        EXPECT_EQ(opened.killRewardText->text, c.killPart);
        EXPECT_EQ(opened.totalGoldTemp, c.total);
        EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 100 + c.total) << "level " << c.level;
        // Runs further frames to show that payment belongs to opening and is not repeated on each
        // update.
        engine.RunFor(1.0);
        EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 100 + c.total) << "paid once";
        engine::Object::Destroy(&opened.gameObject());
    }
}

TEST_F(LevelFailListenerTest, OpeningFreezesTheGameLogsTheFailureAndShowsTheBanner) {
    Constants.selectedMode = 3;
    Constants.isInLevelAnalytic = true;
    // The logged level number comes from this stored key, while the mode number comes from
    // Constants.
    engine::Prefs().SetInt(Keys::CurrentLevel, 7);
    OpenScreen();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Constants.isInLevelAnalytic);
    EXPECT_EQ(Events(), std::vector<std::string>{"Level_Fail__ModeNum_3_LevelNum_7"});
    EXPECT_TRUE(RectBannerOnScreen());
    EXPECT_TRUE(Playing("levelfail"));
    EXPECT_FALSE(Playing("gameplaybg"));
}

TEST_F(LevelFailListenerTest, RestartUnfreezesAtOnceAndReloadsTheLevelByIndexAfterFourRealSeconds) {
    OpenScreen().Restart();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Playing("levelfail"));
    EXPECT_TRUE(Playing("selectbtn"));
    EXPECT_FALSE(RectBannerOnScreen());
    EXPECT_TRUE(screen->loadingPanel->activeSelf());

    // The checks bracket two delays: the ad appears between 1.8 and 2.3 seconds, the reload
    // between 3.8 and 4.5.
    engine.RunFor(1.8);
    EXPECT_EQ(Interstitials(), 0u);
    engine.RunFor(0.5);
    EXPECT_EQ(Interstitials(), 1u);
    engine.RunFor(1.5);
    EXPECT_EQ(builds["DreamLand"], 1);
    engine.RunFor(0.7);
    // The build on entering the level is the first, so a single reload makes two.
    EXPECT_EQ(builds["DreamLand"], 2);
    EXPECT_EQ(builds["MainMenu"], 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "DreamLand");
}

TEST_F(LevelFailListenerTest, MenuLeavesOnRealTimeWithTheGameStillFrozen) {
    Constants.selectedMode = 2;
    Constants.firstTime = true;
    OpenScreen().Menu();
    EXPECT_EQ(Constants.selectedMode, 0);
    EXPECT_FALSE(Constants.firstTime);
    EXPECT_TRUE(Playing("selectbtn"));
    EXPECT_FALSE(Playing("levelfail"));

    // The time scale is still zero here, so a wait on game time would never end and the menu would
    // not load.
    engine.RunFor(3.8);
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_EQ(builds["MainMenu"], 0);
    engine.RunFor(0.5);
    EXPECT_EQ(builds["MainMenu"], 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the main menu unfreezes the game";
}

TEST_F(LevelFailListenerTest, StoreOpensOverTheScreenAndPaysNothingMore) {
    OpenScreen();
    // Read after opening, so the reward already paid is part of the baseline.
    const int gold = engine::Prefs().GetInt(Keys::TotalGold);
    screen->Store();
    screen->Store();
    // Longer than the four-second exit delay, so a scene change wrongly started by the store would
    // show in the build count.
    engine.RunFor(5.0);
    EXPECT_EQ(storeMenus, 2);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), gold);
    EXPECT_EQ(builds["DreamLand"], 1) << "the store does not leave the level";
}

TEST_F(LevelFailListenerTest, WorksWithoutAnAudioManager) {
    engine::Object::Destroy(&AudioManager::Instance->gameObject());
    // The frame lets the destruction take effect before the screen opens; the assertion then stops
    // the test if the manager is still there.
    engine.Step(kFrame);
    ASSERT_FALSE(AudioManager::Instance);
    OpenScreen().Restart();
    engine.RunFor(4.5);
    EXPECT_EQ(builds["DreamLand"], 2);
}

}  // namespace
