#pragma once
// Every resource path the game creates a template by, spelled once: the interface screens and
// popups under "Menus/" and the ad manager's template. Content registers a builder at each; a
// path created that has none is a logged error. The paths are the design's ("Menus/LevelCLearMenu").

#include <string_view>

namespace Paths {

// The menu screens, each replacing the one before.
inline constexpr std::string_view MainMenu = "Menus/MainMenu";
inline constexpr std::string_view ModeSelectionMenu = "Menus/ModeSelectionMenu";
inline constexpr std::string_view LevelSelection = "Menus/LevelSelection";
inline constexpr std::string_view LevelSelectionMenu = "Menus/LevelSelectionMenu";
inline constexpr std::string_view Inventory = "Menus/Inventory";
inline constexpr std::string_view StoreMenu = "Menus/StoreMenu";
inline constexpr std::string_view ChallengePanel = "Menus/ChallengePanel";
inline constexpr std::string_view SettingsMenu = "Menus/SettingsMenu";
inline constexpr std::string_view PrivacyPolicy = "Menus/PrivacyPolicy";

// The screens over a level.
inline constexpr std::string_view LevelClearMenu = "Menus/LevelCLearMenu";
inline constexpr std::string_view LevelFailMenu = "Menus/LevelFailMenu";
inline constexpr std::string_view LevelPauseMenu = "Menus/LevelPauseMenu";

// The short-lived notices.
inline constexpr std::string_view ChallengeCompleted = "Menus/ChallangeCompleted";
inline constexpr std::string_view HeadShot = "Menus/HeadShot";
inline constexpr std::string_view ScoreCounterTop = "Menus/ScoreCounterTop";

// The full-window overlay of a video ad while it plays, over everything.
inline constexpr std::string_view AdVideo = "Menus/AdVideo";

// The ad manager, made once for the whole run.
inline constexpr std::string_view AdsManager = "AdsManager";

}  // namespace Paths
