// The rewarded-video buttons as a hasty player taps them: a second tap while the video plays
// is refused (though the next video has loaded), and a video watched to its end pays once, also
// when the player has left the screen that asked for it.

#include <gtest/gtest.h>

#include <string>

#include "content/ContentFixture.h"
#include "content/MenuFixture.h"
#include "menus/LevelClearMenuScript.h"
#include "menus/MainMenuListener.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Resources.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

struct VideoCase {
    const char* name;
    const char* screen;    // the resource to open; empty for the scene's main menu
    const char* video;     // the rewarded-video button
    const char* leave;     // the button that closes the screen
    std::string_view key;  // what the video pays
    int paid;
};

class RewardedVideoTapsTest : public test::MenuFixture, public ::testing::WithParamInterface<VideoCase> {};

// The menus' videos last 0.5 s and the next one is ready 0.1 s into a show.
TEST_P(RewardedVideoTapsTest, OneTapPerVideoAndAWatchedVideoPaysAfterItsScreenHasClosed) {
    const VideoCase& c = GetParam();
    GameObject& screen = *c.screen ? Open(c.screen) : MainMenuListener::Instance->gameObject();
    const engine::Ref<GameObject> open = &screen;
    const int before = Stored(c.key);
    engine::Button* video = ButtonAt(screen, c.video);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->Click());
    engine.RunFor(0.12);
    EXPECT_FALSE(video->Click()) << "the video still plays";
    ASSERT_TRUE(ButtonAt(screen, c.leave)->Click());
    ASSERT_TRUE(engine.RunUntil([&open] { return open.Get() == nullptr; }, 0.5));
    EXPECT_EQ(Stored(c.key), before) << "the video still plays";
    engine.RunFor(1.0);
    EXPECT_EQ(Stored(c.key), before + c.paid);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RewardedVideoTapsTest,
    ::testing::Values(
        VideoCase{"MainMenuFreeCoins", "", "BtnFreeCoins", "BtnPlay", Keys::TotalGold, 100},
        VideoCase{"InventoryGold", "Menus/Inventory", "BtnFreeGold", "BtnBack", Keys::TotalGold, 100},
        VideoCase{"InventoryGrenade", "Menus/Inventory", "BtnFreeGrenade", "BtnBack", Keys::TotalGrenades, 1},
        VideoCase{"InventoryMedkit", "Menus/Inventory", "BtnFreeMedkit", "BtnBack", Keys::TotalMedkits, 1},
        VideoCase{"StoreGold", "Menus/StoreMenu", "GoldPanel/BtnFreeGoldReward", "BtnClose", Keys::TotalGold, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// The level-clear screen over a mission level, with the game's own ad networks: a rewarded
// video lasts 5 s and the next one loads in 1 s, while leaving the screen takes 4 s.
class DoubleRewardTapsTest : public test::ContentFixture {
protected:
    void SetUp() override {
        engine::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(engine.RunUntil([] { return Kro_AdsManager::Instance()->isRewardedReady; }, 60.0));
        LoadMission("DreamLand", 1);
        Constants.enemiesKilled = 2;  // short of the level's quota, so the level itself goes on
        Constants.coinCollected = 20;
        Constants.headshotScore = 30;
        screen = engine::Resources::Instantiate("Menus/LevelCLearMenu");
        engine.Step(engine.frameSeconds());
        reward = screen->GetComponent<LevelClearMenuScript>()->totalGoldTemp;
        paidOnOpening = Gold();
    }

    static int Gold() { return engine::Prefs().GetInt(Keys::TotalGold, 0); }
    engine::Button* Button(std::string_view name) const { return test::MenuFixture::ButtonAt(*screen, name); }

    GameObject* screen = nullptr;
    int reward = 0;
    int paidOnOpening = 0;
};

TEST_F(DoubleRewardTapsTest, ASecondTapWhileTheVideoPlaysIsRefused) {
    ASSERT_EQ(reward, 30 + 25 * 2 + 20 + 30);
    engine::Button* doubleReward = Button("BtnDoubleReward");
    ASSERT_TRUE(doubleReward->Click());
    engine.RunFor(1.5);
    ASSERT_TRUE(Kro_AdsManager::Instance()->isRewardedReady) << "the next video has loaded";
    EXPECT_FALSE(doubleReward->Click());
    engine.RunFor(6.0);
    EXPECT_EQ(Gold(), paidOnOpening + reward);
    EXPECT_FALSE(doubleReward->gameObject().activeSelf());
    EXPECT_EQ(test::MenuFixture::Named(*screen, "DialoguePanel/Message")->GetComponent<engine::Text>()->text,
              "Congratulations you recieved " + std::to_string(2 * reward) + " Gold");
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_watchads, 0), 1);
}

TEST_F(DoubleRewardTapsTest, TheVideoPaysWhenTheNextLevelHasLoadedBeforeItEnds) {
    ASSERT_TRUE(Button("BtnDoubleReward")->Click());
    engine.RunFor(0.2);
    ASSERT_TRUE(Button("BtnNext")->Click());
    ASSERT_TRUE(engine.RunUntil([] { return GameObject::FindObjectOfType<LevelClearMenuScript>() == nullptr; }, 5.0));
    EXPECT_EQ(Gold(), paidOnOpening) << "the video still plays";
    engine.RunFor(2.0);
    EXPECT_EQ(Gold(), paidOnOpening + reward);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_watchads, 0), 1);
    EXPECT_EQ(Constants.selectedLevel, 2);
}

}  // namespace
