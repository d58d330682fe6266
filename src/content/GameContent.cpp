#include "content/GameContent.h"

#include "content/EndScreens.h"
#include "content/MissionScene.h"
#include "content/Popups.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "session/GameHooks.h"
#include "session/Loading.h"

namespace {

engine::GameObject* BuildAdsManager() {
    engine::GameObject* root = engine::GameObject::Create("AdsManager");
    root->AddComponent<Kro_AdsManager>();
    return root;
}

void BuildLoadingScene() { engine::GameObject::Create("Loading")->AddComponent<Loading>(); }

}  // namespace

void GameContent::Register() {
    RegisterScenes();
    RegisterResources();
    GameHooks::Install();
}

void GameContent::RegisterScenes() {
    for (const ScenePalette& palette : MissionScene::Palettes()) {
        engine::SceneManager::Register(std::string(palette.scene), [palette] { MissionScene::Build(palette); });
    }
    engine::SceneManager::Register("Loading", BuildLoadingScene);
}

void GameContent::RegisterResources() {
    engine::Resources::Register("Menus/LevelCLearMenu", EndScreens::BuildLevelClear);
    engine::Resources::Register("Menus/LevelFailMenu", EndScreens::BuildLevelFail);
    engine::Resources::Register("Menus/ChallangeCompleted", Popups::BuildChallangeCompleted);
    engine::Resources::Register("Menus/HeadShot", Popups::BuildHeadShot);
    engine::Resources::Register(std::string(Kro_AdsManager::kTemplatePath), BuildAdsManager);
}
