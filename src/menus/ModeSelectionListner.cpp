#include "menus/ModeSelectionListner.h"

#include "menus/MenuScreens.h"
#include "platform/kits/SceneLoaderKit.h"
#include "platform/services/AnalyticsClient.h"
#include "screens/ScreenServices.h"

void ModeSelectionListner::LevelSelection() {
    engine::AnalyticsClient::Current().LogEvent("Mode_Levels");
    MenuScreens::ReplaceTagged(kTag, "Menus/LevelSelectionMenu");
}

void ModeSelectionListner::SurvivalMode() {
    engine::AnalyticsClient::Current().LogEvent("Mode_Survival");
    engine::SceneLoaderKit::Shared().LoadScene("Survival");
}

void ModeSelectionListner::Back() {
    ScreenServices::Play("back");
    MenuScreens::ReplaceTagged(kTag, "Menus/MainMenu");
}
