#pragma once
// The run-wide record: values handed between screens and scenes and the current level's
// scoreboard. Initialised once when the program starts and never by a scene load; anything
// that must outlive the run lives in the preference store instead. Main thread only.

#include <string>

struct ConstantsRecord {
    int waveNumber = 0;
    int totalWaves = 0;
    int coinCollected = 0;
    int enemiesSpawned = 0;
    int bulletsLeft = 0;
    int totalAmmo = 0;
    bool aimAssist = false;
    bool autoShoot = false;
    bool firstTime = false;
    bool levelClear = false;
    int enemiesLeft = 0;
    int totalEnemies = 0;
    int enemiesKilled = 0;
    int selectedLevel = 0;
    int inventoryGunNum = 0;
    int dealPanelCounter = 1;
    int selectedMode = 0;
    int currentWeapon = 0;
    int storePanelNumber = 0;
    int headshotScore = 0;
    int currentWaveTotalDeaths = -1;
    float sensitivity = 0.0f;
    bool waveLastAI = false;
    bool gameStarted = false;
    bool isInLevelAnalytic = false;
    std::string currentMenuPanel = "MainMenu";
};

inline ConstantsRecord Constants;
