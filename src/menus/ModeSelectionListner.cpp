/*
 * Acts on the mode menu's choice: the mission levels and the way back replace this screen with
 * another menu, while survival loads a scene. Both mode choices are logged before the switch.
 */
#include "menus/ModeSelectionListner.h"

#include "menus/MenuScreens.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/kits/SceneLoaderKit.h"
#include "screens/ScreenServices.h"

void ModeSelectionListner::LevelSelection() {
    AnalyticsEvents::Log(AnalyticsEvents::kModeLevels);
    MenuScreens::ReplaceTagged(kTag, "Menus/LevelSelectionMenu");
}

void ModeSelectionListner::SurvivalMode() {
    AnalyticsEvents::Log(AnalyticsEvents::kModeSurvival);
    engine::SceneLoaderKit::Shared().LoadScene("Survival");
}

void ModeSelectionListner::Back() {
    ScreenServices::Play("back");
    MenuScreens::ReplaceTagged(kTag, "Menus/MainMenu");
}
