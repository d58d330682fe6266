#include "platform/kits/SceneLoaderKit.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kLoadingScreenSortingOrder = 1000;  // above every screen of the game

RectTransform* Stretch(GameObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = Vector2(0.0f);
    rect->anchorMax = Vector2(1.0f);
    rect->sizeDelta = Vector2(0.0f);
    return rect;
}

}  // namespace

SceneLoaderKit& SceneLoaderKit::Shared() {
    if (!Instance) Instance = GameObject::Create("SceneLoaderKit")->AddComponent<SceneLoaderKit>();
    return *Instance;
}

void SceneLoaderKit::Awake() { KeepFirstAcrossLoads(Instance); }

void SceneLoaderKit::OnDisable() {
    // A load stopped with its routine must not block the next one.
    if (!loading_) return;
    loading_ = false;
    if (screen_) screen_->SetActive(false);
}

void SceneLoaderKit::LoadScene(std::string sceneName) {
    if (loading_) {
        Debug::LogWarning("SceneLoaderKit: '{}' is not loaded, another scene is loading", sceneName);
        return;
    }
    if (!screen_) BuildScreen();
    loading_ = true;
    Show(0.0f);
    StartCoroutine(Load(std::move(sceneName)), "Load");
}

Routine SceneLoaderKit::Load(std::string sceneName) {
    co_await NextFrame{};  // the loading screen is drawn before the load takes its frame
    const bool inBuild = SceneManager::GetBuildIndex(sceneName) >= 0;
    SceneManager::LoadScene(sceneName);  // a name not in the build is its logged error
    if (inBuild) co_await NextFrame{};   // the scene is built at the start of the next frame
    Finish(inBuild ? 1.0f : 0.0f);
}

void SceneLoaderKit::BuildScreen() {
    GameObject* screen = GameObject::Create("LoadingScreen", &transform());
    screen->AddComponent<Canvas>()->sortingOrder = kLoadingScreenSortingOrder;
    Stretch(*screen);
    screen->AddComponent<Image>()->color = Color::black;

    GameObject* bar = GameObject::Create("ProgressBar", &screen->transform());
    RectTransform* barRect = bar->AddComponent<RectTransform>();
    barRect->SetAnchors({0.5f, 0.2f});
    barRect->sizeDelta = {600.0f, 24.0f};
    bar_ = bar->AddComponent<Image>();

    GameObject* label = GameObject::Create("ProgressText", &screen->transform());
    label->AddComponent<RectTransform>()->SetAnchors({0.5f, 0.28f});
    label_ = label->AddComponent<Text>();
    label_->fontSize = 28;
    screen_ = screen;
}

void SceneLoaderKit::Show(float progress) {
    progress_ = progress;
    bar_->SetFillAmount(progress);
    label_->text = "Loading " + std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + "%";
    screen_->SetActive(true);
}

void SceneLoaderKit::Finish(float progress) {
    Show(progress);
    screen_->SetActive(false);
    loading_ = false;
}

}  // namespace engine
