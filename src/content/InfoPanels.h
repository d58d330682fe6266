#pragma once
// InfoPanels: the two plain panels the main menu opens over itself, "Menus/SettingsMenu" and
// "Menus/PrivacyPolicy": a title, their text and a close button ("BtnClose") that removes the
// panel and leaves the menu below as it was.

namespace engine {
class GameObject;
}

class InfoPanels {
public:
    static engine::GameObject* BuildSettings();
    static engine::GameObject* BuildPrivacyPolicy();

private:
    static engine::GameObject* Build(const char* name, const char* title, const char* text);
};
