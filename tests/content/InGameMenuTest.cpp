// The framework's in-game menu as a player reaches it: the menu key in a mission level and in
// survival, then the screen's own buttons.

#include <gtest/gtest.h>

#include <string>

#include "content/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "player/FPSPlayer.h"
#include "session/GameManager.h"
#include "session/GameManagerSurvival.h"
#include "session/ScenePlayer.h"

using engine::GameObject;
using engine::Time;

namespace {

struct Place {
    const char* scene;
    int level;
    int mode;
};
// Neither opens with a cutscene.
constexpr Place kMission{"DreamLand", 5, 1};
constexpr Place kSurvival{"Survival", 1, 4};

class InGameMenuTest : public test::MenuFixture {
protected:
    void Frame() { engine.Step(engine.frameSeconds()); }
    // Taps the menu key; the menu's screen when it is shown.
    GameObject* TapMenuKey() {
        engine::InputSystem::Current().TapKey(engine::KeyCode::Tab);
        Frame();
        Frame();
        return GameObject::Find("InGameMenu");
    }
    static bool Click(GameObject& root, std::string_view path) {
        engine::Button* button = ButtonAt(root, path);
        return button && button->IsInteractable() && button->Click();
    }
    static engine::Object* Session() {
        if (GameManagerSurvival::Instance) return GameManagerSurvival::Instance.Get();
        return GameManager::Instance.Get();
    }
};

class InGameMenuPlaceTest : public InGameMenuTest, public ::testing::WithParamInterface<Place> {};

TEST_P(InGameMenuPlaceTest, TheMenuKeyShowsTheMenuOverTheFrozenGameAndResumeOrTheKeyGivesItBack) {
    LoadMission(GetParam().scene, GetParam().level, GetParam().mode);
    engine.RunFor(1.0);
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Resume" : "the key again");
        GameObject* menu = TapMenuKey();
        ASSERT_NE(menu, nullptr);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        for (const char* button : {"BtnResume", "BtnRestart", "BtnMenu"}) EXPECT_NE(ButtonAt(*menu, button), nullptr);
        engine::InputSystem::Current().TapKey(engine::KeyCode::P);  // the freeze key leaves the menu's freeze
        Frame();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        if (byButton) {
            ASSERT_TRUE(Click(*menu, "BtnResume"));
            Frame();
        } else {
            EXPECT_EQ(TapMenuKey(), nullptr);
        }
        EXPECT_EQ(GameObject::Find("InGameMenu"), nullptr);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(ScenePlayer::Current()->menuDisplayed);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, InGameMenuPlaceTest, ::testing::Values(kMission, kSurvival),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.scene); });

// Restart runs the player's restart: the game runs again and the map reloads after its fade.
TEST_F(InGameMenuTest, RestartFadesOutAndReloadsTheMap) {
    LoadMission(kMission.scene, kMission.level, kMission.mode);
    const engine::Ref<engine::Object> session = Session();
    GameObject* menu = TapMenuKey();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Click(*menu, "BtnRestart"));
    Frame();
    EXPECT_EQ(GameObject::Find("InGameMenu"), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ScenePlayer::Current()->restarting);
    engine.RunFor(2.0);
    EXPECT_FALSE(session) << "the map was loaded again";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, kMission.scene);
}

// Menu leaves as the level screens do, with the game frozen and the menu key no longer closing
// the menu (which would end the leaving).
TEST_F(InGameMenuTest, MenuLeavesForTheMainMenuAfterFourRealSecondsWithAnInterstitialHalfWay) {
    LoadMission(kSurvival.scene, kSurvival.level, kSurvival.mode);
    engine.RunFor(1.0);
    const engine::Ref<engine::Object> session = Session();
    GameObject* menu = TapMenuKey();
    ASSERT_NE(menu, nullptr);
    const std::size_t before = engine::AdNetworkA::Current().shows().size();
    ASSERT_TRUE(Click(*menu, "BtnMenu"));
    EXPECT_NE(Named(*menu, "LoadingPanel"), nullptr);
    EXPECT_EQ(Constants.selectedMode, 0);
    EXPECT_NE(TapMenuKey(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    engine.RunFor(2.1);
    EXPECT_EQ(engine::AdNetworkA::Current().shows().size(), before + 1);
    engine.RunFor(1.7);
    EXPECT_TRUE(session) << "still in the run before 4 seconds";
    engine.RunFor(0.3);
    EXPECT_FALSE(session);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

}  // namespace
