#pragma once
// Every key of the player's profile, spelled once. The names are the stored ones, misspellings
// included ("TotalGranades", "FirsrtTimePistolPrimary"): renaming one would orphan every
// existing profile's value. Composed keys join a prefix and an unpadded decimal number.

#include <string>
#include <string_view>

namespace Keys {

// Currencies and consumables.
inline constexpr std::string_view TotalGold = "TotalGold";
inline constexpr std::string_view TotalGems = "TotalGems";
inline constexpr std::string_view TotalGrenades = "TotalGranades";
inline constexpr std::string_view TotalMedkits = "TotalMedikits";
inline constexpr std::string_view TotalCash = "TotalCash";
inline constexpr std::string_view AchievementPoints = "AchievementPoints";

// Level progress; modes are numbered 1 to 5.
std::string UnlockedLevelsM(int mode);
std::string CurrentLevelM(int mode);
inline constexpr std::string_view UnlockedLevels = "UnlockedLevels";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view lastSelectedLevel = "lastSelectedLevel";
inline constexpr std::string_view HighlighterLevelNumber = "HighlighterLevelNumber";

// Weapons; n is the index of a store element of the inventory.
std::string PlayerLock(int n);
std::string PrimaryWeapon(int n);
std::string SecondaryWeapon(int n);
inline constexpr std::string_view PrimaryWeaponIndex = "PrimaryWeaponIndex";
inline constexpr std::string_view SecondaryWeaponIndex = "SecondaryWeaponIndex";
inline constexpr std::string_view SelectedPlayer = "SelectedPlayer";
inline constexpr std::string_view FirstTimePistolPrimary = "FirsrtTimePistolPrimary";
inline constexpr std::string_view FirstGrenade = "FirstGranade";

// Settings and identity.
inline constexpr std::string_view sensitivityValue = "sensitivityValue";
inline constexpr std::string_view AimAssist = "AimAssist";
inline constexpr std::string_view AutoShoot = "AutoShoot";
inline constexpr std::string_view inputname = "inputname";
inline constexpr std::string_view GameType = "Game Type";
inline constexpr std::string_view headshot = "headshot";

// The settings screen's own: volumes, view, display, comfort and pad settings, and the key of
// each action ("KeyBinding_" + the action's stored name, holding the key's printed name).
inline constexpr std::string_view SettingsMasterVolume = "SettingsMasterVolume";
inline constexpr std::string_view SettingsMusicVolume = "SettingsMusicVolume";
inline constexpr std::string_view SettingsEffectsVolume = "SettingsEffectsVolume";
inline constexpr std::string_view SettingsInvertY = "SettingsInvertY";
inline constexpr std::string_view SettingsFieldOfView = "SettingsFieldOfView";
inline constexpr std::string_view SettingsQualityLevel = "SettingsQualityLevel";
inline constexpr std::string_view SettingsFullScreen = "SettingsFullScreen";
inline constexpr std::string_view SettingsVsync = "SettingsVsync";
inline constexpr std::string_view SettingsFrameCap = "SettingsFrameCap";
inline constexpr std::string_view SettingsCameraShake = "SettingsCameraShake";
inline constexpr std::string_view SettingsHudScale = "SettingsHudScale";
inline constexpr std::string_view SettingsTextScale = "SettingsTextScale";
inline constexpr std::string_view SettingsPadDeadZone = "SettingsPadDeadZone";
inline constexpr std::string_view SettingsPadLookSpeed = "SettingsPadLookSpeed";
std::string KeyBinding(std::string_view action);

// Challenges: achieved and collected marks of challenge n, and the ladders' progress counters.
std::string Chlng(int n);
std::string Chlng_Collected(int n);
inline constexpr std::string_view Chlng_clearlevel = "Chlng_clearlevel";
inline constexpr std::string_view Chlng_headshot = "Chlng_headshot";
inline constexpr std::string_view Chlng_killenemy = "Chlng_killenemy";
inline constexpr std::string_view Chlng_watchads = "Chlng_watchads";
inline constexpr std::string_view Chlng_survivewave = "Chlng_survivewave";
inline constexpr std::string_view Chlng_usemedkit = "Chlng_usemedkit";
inline constexpr std::string_view Chlng_gunbuy = "Chlng_gunbuy";

}  // namespace Keys
