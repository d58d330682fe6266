/*
 * Puts the profile and run values in the state that a walk through the menus leaves. Prepare runs
 * the main menu's step, then level selection's, then stores the choice; PrepareSurvival needs only
 * the first.
 */
#include "bot/AutoplayLevelStart.h"

#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"

// The keys a player's first start would have made are saved in one transaction.
void AutoplayLevelStart::Prepare(int mode, int level) {
    const engine::PreferenceBatch batch(engine::Prefs());
    MainMenuFirstStart();
    LevelSelectionOpening();
    SelectLevel(mode, level);
}

void AutoplayLevelStart::PrepareSurvival() {
    const engine::PreferenceBatch batch(engine::Prefs());
    MainMenuFirstStart();
}

void AutoplayLevelStart::MainMenuFirstStart() {
    MainMenuListener::CreateFirstStartKeys();
    // Read after the key step, so a value written there is the one used.
    Constants.sensitivity = engine::Prefs().GetFloat(Keys::sensitivityValue);
}

void AutoplayLevelStart::LevelSelectionOpening() {
    Constants.currentMenuPanel = "LevelSelection";
    Constants.dealPanelCounter += 1;
    LevelSelectionListener::CreateLevelProfile();
}

void AutoplayLevelStart::SelectLevel(int mode, int level) {
    Constants.selectedMode = mode;
    Constants.selectedLevel = level;
    // The saved level counts from zero: level 1 is stored as 0, while Constants keeps 1.
    engine::Prefs().SetInt(Keys::lastSelectedLevel, level - 1);
}
