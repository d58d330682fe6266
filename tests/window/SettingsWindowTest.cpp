// The settings screen in a window: reached from the main menu by a click, each page shown by a
// click on its tab (a picture of each under screenshots/), and a key rebound by pressing it on the
// keyboard.

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "window/WindowFixture.h"

namespace {

class SettingsWindowTest : public test::WindowFixture {
protected:
    void OpenSettings() {
        Load("MainMenu");
        Click("BtnSettings");
        ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("SettingsMenu") != nullptr; }, 1.0));
        Frames(1);
    }
};

TEST_F(SettingsWindowTest, EachTabShowsItsPageAndAKeyPressedOnTheKeyboardIsBound) {
    OpenSettings();
    for (const char* page : {"Sound", "Look", "Graphics", "Comfort", "Gamepad", "Controls"}) {
        Click(std::string("Tab") + page);
        Frames(1);
        EXPECT_NE(engine::GameObject::Find(std::string("Page") + page), nullptr) << page;
        Save(std::string("settings-") + page, window->Capture());
    }

    Click("Bind_Grenade");
    PushKey(SDL_SCANCODE_F5, true);
    Frames(1);
    PushKey(SDL_SCANCODE_F5, false);
    Frames(1);
    EXPECT_EQ(engine::InputSystem::Current().bindings().key(engine::InputAction::Grenade), engine::KeyCode::F5);
    const engine::GameObject* message = engine::GameObject::Find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::Text>()->text, "Grenade is now F5");
    Save("settings-rebound", window->Capture());
}

}  // namespace
