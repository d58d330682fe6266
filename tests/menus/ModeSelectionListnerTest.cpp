/*
 * Presses the mode menu's three buttons and checks the logged event or sound and the screen or
 * scene that follows. Each test opens the menu from its template, calls the listener directly and
 * steps frames, since replaced screens and loaded scenes are checked only after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MenuFlowFixture.h"
#include "menus/ModeSelectionListner.h"
#include "platform/log/Debug.h"

namespace {

class ModeSelectionListnerTest : public MenuFlowFixture {
protected:
    ModeSelectionListner& OpenModeMenu() {
        engine::Resources::Instantiate("Menus/ModeSelectionMenu");
        engine.Step(kFrame);
        // The listener is fetched through its tag. Level selection carries that tag too, so this
        // must run while no such screen is open.
        return *engine::GameObject::FindWithTag("ModeMenu")->GetComponent<ModeSelectionListner>();
    }
};

TEST_F(ModeSelectionListnerTest, LevelsReplaceTheModeMenuWithLevelSelection) {
    OpenModeMenu().LevelSelection();
    engine.Step(kFrame);
    EXPECT_EQ(Events(), std::vector<std::string>{"Mode_Levels"});
    EXPECT_EQ(builds["Menus/LevelSelectionMenu"], 1);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ModeSelectionListner>(), nullptr);
    EXPECT_NE(LevelSelectionListener::Instance, nullptr);
}

TEST_F(ModeSelectionListnerTest, SurvivalIsLoggedAndLoadsTheSurvivalSceneOnceItIsInTheBuild) {
    ModeSelectionListner& menu = OpenModeMenu();
    {
        engine::LogCapture log;
        menu.SurvivalMode();
        engine.RunFor(0.5);
        EXPECT_TRUE(log.Contains("Survival"));
        EXPECT_EQ(ActiveScene(), "MainMenu");
    }
    RegisterScenes({"Survival"});
    menu.SurvivalMode();
    engine.RunFor(0.5);
    // The event is logged on every press, including the one whose scene could not be loaded.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Mode_Survival", "Mode_Survival"}));
    EXPECT_EQ(ActiveScene(), "Survival");
}

TEST_F(ModeSelectionListnerTest, BackReturnsToTheMainMenu) {
    OpenModeMenu().Back();
    engine.Step(kFrame);
    EXPECT_EQ(Starts("back"), 1);
    EXPECT_EQ(builds["Menus/MainMenu"], 1);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ModeSelectionListner>(), nullptr);
    EXPECT_NE(MainMenuListener::Instance, nullptr);
}

}  // namespace
