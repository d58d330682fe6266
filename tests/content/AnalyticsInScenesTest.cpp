// The analytics events of the application's focus, logged from the real scenes: the menu form
// names the screen the player is on, a mission level names its mode and level, and a survival
// run, which is not a level for analytics, names the last menu screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/MenuFixture.h"
#include "menus/MainMenuListener.h"
#include "monetisation/AnalyticsConfig.h"
#include "session/GameManager.h"
#include "session/GameManagerSurvival.h"
#include "support/Recorded.h"

namespace {

class AnalyticsInScenesTest : public test::MenuFixture {
protected:
    // The events that pausing and resuming the application log now.
    std::vector<std::string> PauseAndResume() {
        const std::size_t before = test::EventNames().size();
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
        const auto names = test::EventNames();
        return {names.begin() + static_cast<std::ptrdiff_t>(before), names.end()};
    }
    void Press(engine::GameObject& screen, std::string_view button) {
        engine::Button* found = ButtonAt(screen, button);
        ASSERT_NE(found, nullptr) << button;
        ASSERT_TRUE(found->Click()) << button;
        engine.RunFor(0.1);
    }
};

using Names = std::vector<std::string>;

TEST_F(AnalyticsInScenesTest, FocusEventsNameTheMenuTheLevelOrTheLastMenuInSurvival) {
    EXPECT_EQ(test::EventNames().front(), "GameStarted");
    EXPECT_EQ(PauseAndResume(), (Names{"FocusTrue_Menu_MainMenu", "FocusFalse_Menu_MainMenu"}));

    Press(MainMenuListener::Instance->gameObject(), "BtnInventory");
    EXPECT_EQ(PauseAndResume(), (Names{"FocusTrue_Menu_Inventory", "FocusFalse_Menu_Inventory"}));

    engine::Prefs().SetInt(Keys::CurrentLevel, 7);
    LoadMission("Underpass", 2, 3);
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(PauseAndResume(), (Names{"FocusTrue_Level__ModeNum_3_LevelNum_7", "FocusFalse__ModeNum_3_LevelNum_7"}));

    // Back through the main menu, whose opening ends the level for analytics, to survival.
    engine::SceneManager::LoadScene("MainMenu");
    engine.RunFor(0.2);
    Press(MainMenuListener::Instance->gameObject(), "BtnSurvival");
    engine.RunFor(0.5);
    ASSERT_TRUE(GameManagerSurvival::Instance);
    EXPECT_EQ(PauseAndResume(), (Names{"FocusTrue_Menu_MainMenu", "FocusFalse_Menu_MainMenu"}));

    const auto names = test::EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "GameStarted"), 1) << "once per run";
    EXPECT_NE(std::find(names.begin(), names.end(), "ModeNum_3_LevelStarted_7"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Survival_Started_"), names.end());
}

TEST_F(AnalyticsInScenesTest, TheMainMenuStartsTheAnalyticsClient) {
    engine.RunFor(0.2);
    const auto* config = engine::GameObject::FindObjectOfType<AnalyticsConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->app.has_value());
    EXPECT_EQ(config->app->name, engine::AnalyticsClient::Current().DefaultInstance().name);
}

}  // namespace
