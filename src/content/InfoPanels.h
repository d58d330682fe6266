#pragma once
// InfoPanels: the plain panel the main menu opens over itself, "Menus/PrivacyPolicy": a title,
// its text and a close button ("BtnClose") that removes the panel and leaves the menu below as
// it was.

namespace engine {
class GameObject;
}

class InfoPanels {
public:
    static engine::GameObject* BuildPrivacyPolicy();

private:
    static engine::GameObject* Build(const char* name, const char* title, const char* text);
};
