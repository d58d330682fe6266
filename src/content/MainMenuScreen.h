#pragma once
// MainMenuScreen: "Menus/MainMenu", the game's first screen: balances, the player's name, the
// overall progress bar, the way into every other menu and the free-coins video. Its root is the
// canvas tagged "MainMenu" that carries MainMenuListener.

namespace engine {
class GameObject;
}

class MainMenuScreen {
public:
    // Addresses the rating and other-games buttons hand to the platform.
    static constexpr const char* kRateUsLink = "https://example.com/fps/rate";
    static constexpr const char* kMoreGamesLink = "https://example.com/fps/more-games";

    static engine::GameObject* Build();
};
