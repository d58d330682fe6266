// The gold and gems a screen shows are the stored ones whenever the screen is up, however they
// changed: a video that pays after the store over the screen has closed, a video that pays
// while the store is open over it, a challenge collected before going back.

#include <gtest/gtest.h>

#include <string>

#include "content/MenuFixture.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

class BalanceReadoutsTest : public test::MenuFixture {
protected:
    static bool Tap(std::string_view tag, std::string_view button) {
        GameObject* screen = GameObject::FindWithTag(tag);
        engine::Button* found = screen ? ButtonAt(*screen, button) : nullptr;
        return found && found->Click();
    }
    // The text of `name` on the open screen tagged `tag`, or the root called `tag`.
    static std::string Shown(std::string_view tag, std::string_view name) {
        GameObject* screen = GameObject::FindWithTag(tag);
        if (screen == nullptr) screen = GameObject::Find(tag);
        GameObject* object = screen ? Named(*screen, name) : nullptr;
        return object ? object->GetComponent<engine::Text>()->text : "<none>";
    }
    static std::string StoredText(std::string_view key) { return std::to_string(Stored(key)); }
};

// The videos last 0.5 s.
TEST_F(BalanceReadoutsTest, TheMainMenuShowsTheGoldOfAStoreVideoThatEndsAfterTheStoreClosed) {
    ASSERT_TRUE(Tap("MainMenu", "BtnStore"));
    engine.RunFor(0.1);
    ASSERT_TRUE(Tap("StoreMenu", "GoldPanel/BtnFreeGoldReward"));
    engine.RunFor(0.1);
    ASSERT_TRUE(Tap("StoreMenu", "BtnClose"));
    engine.RunFor(1.0);
    ASSERT_EQ(Stored(Keys::TotalGold), 1200);
    EXPECT_EQ(Shown("MainMenu", "TotalGold"), "1200");
}

TEST_F(BalanceReadoutsTest, TheStoreOpenOverTheMainMenuShowsTheFreeCoinsPaidMeanwhile) {
    ASSERT_TRUE(Tap("MainMenu", "BtnFreeCoins"));
    engine.RunFor(0.1);
    ASSERT_TRUE(Tap("MainMenu", "BtnStore"));
    engine.RunFor(1.0);
    ASSERT_EQ(Stored(Keys::TotalGold), 1100);
    EXPECT_EQ(Shown("StoreMenu", "CashGold"), "1100");
    EXPECT_EQ(Shown("MainMenu", "TotalGold"), "1100");
}

TEST_F(BalanceReadoutsTest, TheInventoryShowsTheGoldOfTheStoresVideoWhileTheStoreIsStillOpen) {
    Open("Menus/Inventory");
    ASSERT_TRUE(Tap("InventoryMenu", "BtnStore"));
    engine.RunFor(0.1);
    ASSERT_TRUE(Tap("StoreMenu", "GoldPanel/BtnFreeGoldReward"));
    engine.RunFor(1.0);
    ASSERT_NE(GameObject::FindWithTag("StoreMenu"), nullptr);
    EXPECT_EQ(Shown("InventoryMenu", "TotalGold"), StoredText(Keys::TotalGold));
}

// The challenges pay gold and achievement points; the menu shows every stored balance.
TEST_F(BalanceReadoutsTest, TheMainMenuShowsTheBalancesAfterAChallengeIsCollected) {
    engine::Prefs().SetInt(Keys::Chlng(2), 1);
    engine::Prefs().SetInt(Keys::TotalGems, 7);
    ASSERT_TRUE(Tap("MainMenu", "BtnChallenges"));
    engine.RunFor(0.1);
    GameObject* challenges = GameObject::Find("ChallengePanel");
    ASSERT_NE(challenges, nullptr);
    ASSERT_TRUE(ButtonAt(*challenges, "Challenge2/BtnCollect")->Click());
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(Shown("ChallengePanel", "TotalGold"), StoredText(Keys::TotalGold));
    ASSERT_GT(Stored(Keys::TotalGold), 1000);
    ASSERT_TRUE(ButtonAt(*challenges, "BtnBack")->Click());
    engine.RunFor(0.1);
    EXPECT_EQ(Shown("MainMenu", "TotalGold"), StoredText(Keys::TotalGold));
    EXPECT_EQ(Shown("MainMenu", "TotalGems"), "7");
}

}  // namespace
