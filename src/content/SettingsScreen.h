#pragma once
// SettingsScreen: "Menus/SettingsMenu", built against the reference 1280x720: a title, the back
// button, a row of six tabs, and one page of rows at a time, each row a caption and its control
// (a slider with its value, an On/Off button, or a value between - and + buttons). The controls
// page has one button per action, which waits for a key; under the pages a message line and, on
// that page, the reset button. An opaque canvas drawn above the main menu and the pause screen.

namespace engine {
class GameObject;
}

class SettingsScreen {
public:
    static engine::GameObject* Build();
};
