#pragma once
// InGameMenuListener: the framework's in-game menu, which the menu key (Tab) opens over a frozen
// level or survival run. It is the player's own screen, shown while the player's in-game menu is
// on; its buttons resume (as the key does), restart the map through the player's restart fade,
// or leave for the main menu the way the level screens do.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FPSPlayer;

class InGameMenuListener final : public engine::Component {
public:
    engine::Ref<FPSPlayer> player;  // the player whose menu this is
    engine::Ref<engine::GameObject> loadingPanel;

    // Bound to the screen's buttons.
    void Resume();
    void Restart();
    void Menu();
};
