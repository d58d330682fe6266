/*
 * Brings the profile and the shared Constants to the state that walking through the menus would
 * leave, so a run can begin directly in a level. Defaults are written only where their guard key
 * is missing, which keeps an existing profile's progress; the level choice is then written
 * unconditionally.
 */
#include "app/AutoplayLevelStart.h"

#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponSlots.h"

namespace {

constexpr int kModes = 5;

void SetIntIfMissing(std::string_view key, int value) {
    if (!engine::Prefs().HasKey(key)) engine::Prefs().SetInt(key, value);
}

}  // namespace

// The keys a player's first start would have made are saved in one transaction.
void AutoplayLevelStart::Prepare(int mode, int level) {
    // The batch lives to the end of the function, so it covers the writes of all three steps.
    // SelectLevel comes last because LevelSelectionOpening may set selectedLevel to 1.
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
    engine::PreferenceStore& prefs = engine::Prefs();
    SetIntIfMissing(Keys::TotalGold, 1000);
    if (!prefs.HasKey(Keys::sensitivityValue)) prefs.SetFloat(Keys::sensitivityValue, 2.0f);
    SetIntIfMissing(Keys::PrimaryWeaponIndex, WeaponSlots::kDefaultWeapon);
    // The guard is CurrentLevel, not the key being written.
    if (!prefs.HasKey(Keys::CurrentLevel)) prefs.SetInt(Keys::UnlockedLevels, 1);
    Constants.sensitivity = prefs.GetFloat(Keys::sensitivityValue);
}

void AutoplayLevelStart::LevelSelectionOpening() {
    Constants.currentMenuPanel = "LevelSelection";
    Constants.dealPanelCounter += 1;
    SetIntIfMissing(Keys::lastSelectedLevel, 0);
    SetIntIfMissing(Keys::HighlighterLevelNumber, 1);
    // Mode 1's pointer stands for the whole set: if it exists, no mode's levels are reset.
    if (engine::Prefs().HasKey(Keys::CurrentLevelM(1))) return;
    for (int mode = 1; mode <= kModes; ++mode) engine::Prefs().SetInt(Keys::UnlockedLevelsM(mode), 1);
    // Mode 1's level pointer marks the level keys created: it goes last.
    for (int mode = kModes; mode >= 1; --mode) engine::Prefs().SetInt(Keys::CurrentLevelM(mode), 1);
    Constants.selectedLevel = 1;
}

void AutoplayLevelStart::SelectLevel(int mode, int level) {
    Constants.selectedMode = mode;
    Constants.selectedLevel = level;
    // Stored counting from 0: level 3 is saved as 2.
    engine::Prefs().SetInt(Keys::lastSelectedLevel, level - 1);
}
