/*
 * Passes the level screens' requests on to whichever manager or template object exists at that
 * moment, looking managers up again on every call and keeping no state of its own. LeaveLevel
 * strings the other helpers into a timed sequence that ends in a scene load. It suspends twice on
 * the way, so the component that starts it has to last until the load.
 */
#include "screens/ScreenServices.h"

#include "device/AudioManager.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"

void ScreenServices::Play(std::string_view sound) {
    if (AudioManager::Instance) AudioManager::Instance->Play(sound);
}

void ScreenServices::Stop(std::string_view sound) {
    if (AudioManager::Instance) AudioManager::Instance->Stop(sound);
}

void ScreenServices::ShowRectBanner() {
    if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->ShowRectBannerBotLeft();
}

void ScreenServices::HideRectBanner() {
    if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->HideRectBannerBotLeft();
}

void ScreenServices::ShowBanner() {
    if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->ShowBanner();
}

void ScreenServices::ShowInterstitial() {
    if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->ShowAThenB();
}

// The panel and the name are taken by value because the coroutine outlives the call that starts
// it: references could dangle after the first wait.
engine::Routine ScreenServices::LeaveLevel(engine::Ref<engine::GameObject> loadingPanel, std::string sceneName,
                                           int buildIndex) {
    constexpr float kStepSeconds = 2.0f;
    HideRectBanner();
    SetActive(loadingPanel, true);
    co_await engine::WaitForSecondsRealtime(kStepSeconds);
    ShowInterstitial();
    co_await engine::WaitForSecondsRealtime(kStepSeconds);
    // A restart passes an empty name and the active scene's index; the way to the main menu passes
    // a name and -1, and the index is then not read.
    if (sceneName.empty()) {
        engine::SceneManager::LoadScene(buildIndex);
    } else {
        engine::SceneManager::LoadScene(sceneName);
    }
}

void ScreenServices::SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void ScreenServices::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

engine::Text* ScreenServices::FirstChildText(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return nullptr;
    // The children are tried in order, and a text on the panel itself does not count.
    for (const engine::Transform* child : panel->transform().children()) {
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    }
    return nullptr;
}
