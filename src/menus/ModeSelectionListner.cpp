/*
 * Each handler signals the choice with an event or a sound and then leaves: two swap the screen
 * found under kTag for another, while survival loads a scene and leaves the menu object alone.
 */
#include "menus/ModeSelectionListner.h"

#include "device/SoundNames.h"
#include "menus/MenuScreens.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/kits/SceneLoaderKit.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"

void ModeSelectionListner::LevelSelection() {
    AnalyticsEvents::Log(AnalyticsEvents::kModeLevels);
    MenuScreens::ReplaceTagged(kTag, Paths::LevelSelectionMenu);
}

void ModeSelectionListner::SurvivalMode() {
    AnalyticsEvents::Log(AnalyticsEvents::kModeSurvival);
    engine::SceneLoaderKit::Shared().LoadScene("Survival");
}

void ModeSelectionListner::Back() {
    ScreenServices::Play(Sounds::Back);
    MenuScreens::ReplaceTagged(kTag, Paths::MainMenu);
}
