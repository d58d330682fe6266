// A player tapping through the menus as fast as they show: a main menu left on the frame it
// appeared still counts as an opening, so the fourth opening hands over to the challenges.

#include <gtest/gtest.h>

#include <string_view>

#include "content/MenuFixture.h"
#include "profile/Constants.h"

namespace {

using engine::GameObject;

class MainMenuQuickTapsTest : public test::MenuFixture {
protected:
    bool Tap(std::string_view tag, std::string_view button) {
        GameObject* screen = GameObject::FindWithTag(tag);
        engine::Button* found = screen ? ButtonAt(*screen, button) : nullptr;
        return found && found->Click();
    }
};

TEST_F(MainMenuQuickTapsTest, AMenuLeftOnItsFirstFrameCountsAndTheFourthOpeningHandsOver) {
    ASSERT_EQ(Constants.dealPanelCounter, 2);  // the scene's menu
    ASSERT_TRUE(Tap("MainMenu", "BtnInventory"));
    engine.RunFor(0.2);
    ASSERT_TRUE(Tap("InventoryMenu", "BtnBack"));
    // The menu comes back 0.3 s after the back button and is left on the first frame it shows.
    ASSERT_TRUE(engine.RunUntil([] { return GameObject::FindWithTag("MainMenu") != nullptr; }, 1.0));
    ASSERT_TRUE(Tap("MainMenu", "BtnInventory"));
    engine.RunFor(0.2);
    EXPECT_EQ(Constants.dealPanelCounter, 3);
    ASSERT_TRUE(Tap("InventoryMenu", "BtnBack"));
    engine.RunFor(0.4);
    EXPECT_EQ(Constants.dealPanelCounter, 4);

    engine.RunFor(1.0);
    EXPECT_NE(GameObject::Find("ChallengePanel"), nullptr) << "the fourth opening hands over";
    EXPECT_EQ(GameObject::FindWithTag("MainMenu"), nullptr);
    EXPECT_EQ(log.Count("couldn't be started"), 0);
}

}  // namespace
