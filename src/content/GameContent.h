#pragma once
// GameContent: registers the game's data with the running engine: every scene in build order,
// every interface resource and template.

class GameContent {
public:
    static void Register();

private:
    static void RegisterScenes();
    static void RegisterResources();
    // The menu screens, "Menus/MainMenu" to "Menus/PrivacyPolicy".
    static void RegisterMenus();
};
