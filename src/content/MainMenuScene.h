#pragma once
// MainMenuScene: the "MainMenu" scene, first in the build: the ads start-up, the audio manager
// and the main menu screen.

class MainMenuScene {
public:
    static void Build();
};
