/*
 * Runs the rewarded-video button against a real ads manager on simulated networks and reads the
 * outcome from the stored preferences. A test starts the manager and a button through StartButton,
 * clicks, then advances engine time past the load and the show, because the reward is paid when
 * the video ends and not on the click. The last test needs no video: it calls the gold reward
 * directly and looks at the texts of tagged menus. Network, manager and preferences come from the
 * shared fixture, so the manager has to be running before a button is clicked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus/InventoryManager.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/RewardedAdA.h"
#include "menus/StoreMenuListner.h"
#include "monetisation/AdsManagerFixture.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

namespace {

class RewardedAdATest : public AdsManagerFixture {
protected:
    // A button that reached its first frame; the manager's video is loaded when `fill` is 1.
    RewardedAdA& StartButton(double fill, std::vector<std::function<void()>> actions) {
        // StartedManager adds a new pair of networks on each call, so a test calls StartButton
        // once and builds any further button by hand.
        ads = &StartedManager(fill, 1);
        engine::GameObject* object = engine::GameObject::Create("RewardedButton");
        button = object->AddComponent<engine::Button>();
        auto* rewarded = object->AddComponent<RewardedAdA>();
        rewarded->RewadFunction = std::move(actions);
        engine.Step(kFrame);
        return *rewarded;
    }

    // An absent key reads as 0 here, the same as a stored 0; a test that must tell them apart asks
    // HasKey instead.
    static int Stored(std::string_view key) { return engine::Prefs().GetInt(key, 0); }

    Kro_AdsManager* ads = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(RewardedAdATest, AClickWithAVideoLoadedPaysExactlyThisButtonsActions) {
    StartButton(1, {RewardedAdA::MedkitReward, RewardedAdA::GrenadeReward});
    int otherButtonsReward = 0;
    // Stands for a reward left in the manager by another button. The click must pay this button's
    // two actions and leave this one uncalled.
    ads->rewardFunction = {[&otherButtonsReward] { ++otherButtonsReward; }};
    ASSERT_TRUE(ads->isRewardedReady);

    ASSERT_TRUE(button->Click());
    // At 0.5 s the next load (0.3 s) is done but the show (1 s) is still running, so the refused
    // click below is due to the playing video and not to a missing one.
    engine.RunFor(0.5);
    ASSERT_TRUE(ads->isRewardedReady) << "the next video loads while this one plays";
    EXPECT_FALSE(button->Click()) << "one tap per video";
    engine.RunFor(1.0);
    EXPECT_EQ(networkA->shows().size(), 1u);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 1);
    EXPECT_EQ(Stored(Keys::TotalGrenades), 1);
    EXPECT_EQ(otherButtonsReward, 0);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), 1);
    EXPECT_TRUE(button->Click()) << "the next video, once this one has closed";
}

// A video pays what was asked when it started, though another button starts a video of its
// own meanwhile, and pays after its button has gone.
TEST_F(RewardedAdATest, EachVideoPaysTheRewardAskedForItAlsoWhenItsButtonHasGone) {
    RewardedAdA& first = StartButton(1, {RewardedAdA::MedkitReward});
    ASSERT_TRUE(button->Click());
    // The object goes while its video is on screen, so the reward has to be held somewhere other
    // than in the button.
    engine::Object::Destroy(&first.gameObject());
    engine.RunFor(0.5);
    engine::GameObject* other = engine::GameObject::Create("OtherButton");
    engine::Button* otherButton = other->AddComponent<engine::Button>();
    other->AddComponent<RewardedAdA>()->RewadFunction = {RewardedAdA::GrenadeReward};
    engine.Step(kFrame);
    // This click comes 0.6 s after the first, while the first video still has 0.4 s to run. The
    // two rewards are therefore pending together, and a single shared slot would lose the medkit.
    ASSERT_TRUE(otherButton->Click());
    engine.RunFor(2.0);
    EXPECT_EQ(networkA->shows().size(), 2u);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 1);
    EXPECT_EQ(Stored(Keys::TotalGrenades), 1);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), 2);
}

TEST_F(RewardedAdATest, AClickWithoutALoadedVideoDoesNothing) {
    StartButton(0, {RewardedAdA::GoldReward});
    int kept = 0;
    ads->rewardFunction = {[&kept] { ++kept; }};
    // The click itself is accepted even though nothing can be shown; the checks below are about
    // its effects.
    ASSERT_TRUE(button->Click());
    engine.RunFor(2.0);
    EXPECT_TRUE(networkA->shows().empty());
    ASSERT_EQ(ads->rewardFunction.size(), 1u);
    ads->rewardFunction.front()();
    EXPECT_EQ(kept, 1) << "the manager keeps the reward it had";
    EXPECT_FALSE(engine::Prefs().HasKey(Keys::TotalGold));
}

// A menu's root as its template tags it, with the gold text its cash refresh writes; made
// without a frame, so that the menu's own opening does not run.
template <typename Menu>
Menu& AddMenu(std::string_view tag, engine::Ref<engine::Text> Menu::*goldText, bool open = true) {
    // The tag goes on the root and the gold text on a child, with the text wired by hand through
    // the member pointer, since each menu class names that field differently.
    engine::GameObject* root = engine::GameObject::Create(std::string(tag));
    root->SetTag(std::string(tag));
    Menu* menu = root->AddComponent<Menu>();
    menu->*goldText = engine::GameObject::Create("Gold", &root->transform())->AddComponent<engine::Text>();
    root->SetActive(open);
    return *menu;
}

TEST_F(RewardedAdATest, GoldRewardRefreshesTheGoldOfEveryOpenMenuAtOnce) {
    engine::Prefs().SetInt(Keys::TotalGold, 900);
    RewardedAdA::GoldReward();
    EXPECT_EQ(Stored(Keys::TotalGold), 1000) << "with no menu open only the key changes";

    const auto& main = AddMenu(MainMenuListener::kTag, &MainMenuListener::totalGold);
    const auto& store = AddMenu(StoreMenuListner::kTag, &StoreMenuListner::cashGold);
    const auto& inventory = AddMenu(InventoryManager::kTag, &InventoryManager::TotalGold);
    // Closed from the start. Its text stays empty while the three open menus go from 1000 to 1100
    // with the reward.
    const auto& levels = AddMenu("ModeMenu", &LevelSelectionListener::totalGold, false);
    RewardedAdA::GoldReward();
    EXPECT_EQ(Stored(Keys::TotalGold), 1100);
    EXPECT_EQ(main.totalGold->text, "1100");
    EXPECT_EQ(store.cashGold->text, "1100");
    EXPECT_EQ(inventory.TotalGold->text, "1100");
    EXPECT_EQ(levels.totalGold->text, "") << "a closed menu is not refreshed";
}

}  // namespace
