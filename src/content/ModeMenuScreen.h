#pragma once
// ModeMenuScreen: "Menus/ModeSelectionMenu", the choice between the mission levels and survival
// that the inventory's play button opens. Its root is the canvas tagged "ModeMenu" that carries
// ModeSelectionListner.

namespace engine {
class GameObject;
}

class ModeMenuScreen {
public:
    static engine::GameObject* Build();
};
