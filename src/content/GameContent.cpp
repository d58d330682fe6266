#include "content/GameContent.h"

#include <utility>

#include "content/AdVideoScreen.h"
#include "content/BehaviourFixturesScene.h"
#include "content/Blast2DScene.h"
#include "content/ChallengeScreen.h"
#include "content/EndScreens.h"
#include "content/InfoPanels.h"
#include "content/InventoryScreen.h"
#include "content/LevelSelectionScreen.h"
#include "content/MainMenuScene.h"
#include "content/MainMenuScreen.h"
#include "content/MissionScene.h"
#include "content/ModeMenuScreen.h"
#include "content/PauseScreen.h"
#include "content/Popups.h"
#include "content/SettingsScreen.h"
#include "content/StoreScreen.h"
#include "content/SurvivalScene.h"
#include "menus/AdVideoOpener.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/framework/EffectsListener.h"
#include "platform/prefs/Prefs.h"
#include "profile/ResourcePaths.h"
#include "screens/FullScreenKeys.h"
#include "screens/GameSettings.h"
#include "session/Loading.h"

namespace {

engine::GameObject* BuildAdsManager() {
    engine::GameObject* root = engine::GameObject::Create("AdsManager");
    root->AddComponent<Kro_AdsManager>();
    root->AddComponent<AdVideoOpener>();
    return root;
}

void BuildLoadingScene() { engine::GameObject::Create("Loading")->AddComponent<Loading>(); }

}  // namespace

void GameContent::Register() {
    RegisterScenes();
    RegisterResources();
    // The profile's log is folded into its file while a scene loads, a frame nobody watches.
    engine::SceneManager::sceneLoaded().AddListener([] { engine::Prefs().Checkpoint(); });
    // The player's settings as stored, in effect from the first scene's first frame. They are
    // applied as that scene loads, once a window has put how it opened into the display options,
    // so that a stored full screen, vsync or frame cap wins over the window's defaults.
    engine::SceneManager::sceneLoaded().AddListener([applied = false]() mutable {
        if (!std::exchange(applied, true)) GameSettings::ApplyStored();
    });
    // F11 works on every screen.
    engine::Engine::Current().System<FullScreenKeys>();
    // What shows of shots and blasts, in every scene.
    engine::Engine::Current().System<engine::EffectsListener>();
}

// Build order: the main menu first (build index 0), the level scenes, the loading scene, then
// the survival scene, the flat blast scene and the behaviours' test bench.
void GameContent::RegisterScenes() {
    engine::SceneManager::Register("MainMenu", MainMenuScene::Build);
    // The lambda captures its palette by value, because the loop variable is gone by the time the
    // scene is built. Each palette thus gives one scene under its own name, all sharing the same
    // builder.
    for (const ScenePalette& palette : MissionScene::Palettes()) {
        engine::SceneManager::Register(std::string(palette.scene), [palette] { MissionScene::Build(palette); });
    }
    engine::SceneManager::Register("Loading", BuildLoadingScene);
    engine::SceneManager::Register(std::string(SurvivalScene::kSceneName), SurvivalScene::Build);
    engine::SceneManager::Register(Blast2DScene::kName, Blast2DScene::Build);
    engine::SceneManager::Register(BehaviourFixturesScene::kName, BehaviourFixturesScene::Build);
}

void GameContent::RegisterResources() {
    RegisterMenus();
    engine::Resources::Register(Paths::LevelClearMenu, EndScreens::BuildLevelClear);
    engine::Resources::Register(Paths::LevelFailMenu, EndScreens::BuildLevelFail);
    engine::Resources::Register(Paths::LevelPauseMenu, PauseScreen::Build);
    engine::Resources::Register(Paths::ChallengeCompleted, Popups::BuildChallengeCompleted);
    engine::Resources::Register(Paths::HeadShot, Popups::BuildHeadShot);
    engine::Resources::Register(Paths::ScoreCounterTop, Popups::BuildScoreCounterTop);
    engine::Resources::Register(Paths::AdsManager, BuildAdsManager);
    engine::Resources::Register(Paths::AdVideo, AdVideoScreen::Build);
}

void GameContent::RegisterMenus() {
    using Variant = LevelSelectionScreen::Variant;
    engine::Resources::Register(Paths::MainMenu, MainMenuScreen::Build);
    engine::Resources::Register(Paths::ModeSelectionMenu, ModeMenuScreen::Build);
    engine::Resources::Register(Paths::LevelSelection,
                                [] { return LevelSelectionScreen::Build(Variant::FromMainMenu); });
    engine::Resources::Register(Paths::LevelSelectionMenu,
                                [] { return LevelSelectionScreen::Build(Variant::FromModeMenu); });
    engine::Resources::Register(Paths::Inventory, InventoryScreen::Build);
    engine::Resources::Register(Paths::StoreMenu, StoreScreen::Build);
    engine::Resources::Register(Paths::ChallengePanel, ChallengeScreen::Build);
    engine::Resources::Register(Paths::SettingsMenu, SettingsScreen::Build);
    engine::Resources::Register(Paths::PrivacyPolicy, InfoPanels::BuildPrivacyPolicy);
}
