/*
 * Fills the main menu's scene with four standing objects, one component each, then instantiates
 * the menu screen from its resource path. The screen comes last, after the ads, audio, scaling and
 * analytics components have been added.
 */
#include "content/MainMenuScene.h"

#include "content/SoundTable.h"
#include "device/AudioManager.h"
#include "device/ResolutionScaler.h"
#include "monetisation/AnalyticsConfig.h"
#include "monetisation/InitializeAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "profile/ResourcePaths.h"

void MainMenuScene::Build() {
    engine::GameObject::Create("InitializeAds")->AddComponent<InitializeAds>();
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(SoundTable::Build());
    engine::GameObject::Create("ResolutionScaler")->AddComponent<ResolutionScaler>();
    engine::GameObject::Create("AnalyticsConfig")->AddComponent<AnalyticsConfig>();
    engine::Resources::Instantiate(Paths::MainMenu);
}
