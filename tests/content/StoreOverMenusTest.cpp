// A store reward paid over a menu screen shows on that screen once the store closes.

#include <gtest/gtest.h>

#include <string>

#include "content/MenuFixture.h"
#include "platform/ui/Text.h"

using engine::GameObject;

namespace {

// The parameter is the path of the screen to open beneath the store; for an empty path the test
// takes the main menu already in the scene.
class StoreOverMenusTest : public test::MenuFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoreOverMenusTest, TheScreenBelowShowsTheGoldTheStorePaidOnceItCloses) {
    const std::string path = GetParam();
    GameObject* screen = path.empty() ? GameObject::FindWithTag("MainMenu") : &Open(path);
    ASSERT_NE(screen, nullptr);
    const int before = Stored(Keys::TotalGold);
    ASSERT_TRUE(ButtonAt(*screen, "BtnStore")->Click());
    engine.RunFor(0.1);
    GameObject* store = GameObject::FindWithTag("StoreMenu");
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(ButtonAt(*store, "GoldPanel/BtnFreeGoldReward")->Click());
    engine.RunFor(1.0);  // the video is watched and pays
    // Checked before the store closes, so a reward that was never paid is not mistaken for a
    // screen that failed to refresh.
    ASSERT_EQ(Stored(Keys::TotalGold), before + 200);
    ASSERT_TRUE(ButtonAt(*store, "BtnClose")->Click());
    // One frame is all the screen below gets to replace the total it showed before the store
    // opened.
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(Named(*screen, "TotalGold")->GetComponent<engine::Text>()->text, std::to_string(before + 200));
}

INSTANTIATE_TEST_SUITE_P(Screens, StoreOverMenusTest, ::testing::Values("", "Menus/LevelSelection", "Menus/Inventory"));

}  // namespace
