#pragma once
// InGameMenuScreen: the interface of the framework's in-game menu, a canvas under the player that
// the menu key shows over the frozen game: a title and the Resume, Restart and Menu buttons
// (BtnResume, BtnRestart, BtnMenu) over a backdrop that takes the taps meant for the HUD below.
// Its root carries InGameMenuListener and starts hidden; the player's in-game menu shows it.

namespace engine {
class GameObject;
}  // namespace engine

class InGameMenuScreen {
public:
    // Builds the menu under the player's root `player` and hands it to its in-game menu.
    static engine::GameObject* Build(engine::GameObject& player);
};
