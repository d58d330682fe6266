#pragma once
// What a player's way from the main menu through level selection leaves behind before a level
// scene loads: the main menu's first-start keys and look sensitivity, and level selection's
// keys and run values for the chosen mode and level. The key steps are the menus' own, so they
// fill only missing keys.

class AutoplayLevelStart {
public:
    static void Prepare(int mode, int level);
    // The main menu's survival button: only the main menu's first-start keys.
    static void PrepareSurvival();

private:
    static void MainMenuFirstStart();
    static void LevelSelectionOpening();
    static void SelectLevel(int mode, int level);
};
