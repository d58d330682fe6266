#include "screens/ScreenServices.h"

#include <algorithm>
#include <limits>

#include "device/AudioManager.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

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

void ScreenServices::ShowInterstitial() {
    if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->ShowAThenB();
}

void ScreenServices::AddGold(int amount) {
    engine::PreferenceStore& prefs = engine::Prefs();
    // The stored balance comes from outside: the sum saturates instead of overflowing.
    const long long sum = static_cast<long long>(prefs.GetInt(Keys::TotalGold, 0)) + amount;
    prefs.SetInt(Keys::TotalGold, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                         std::numeric_limits<int>::max())));
}

void ScreenServices::SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void ScreenServices::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

engine::Text* ScreenServices::FirstChildText(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return nullptr;
    for (const engine::Transform* child : panel->transform().children()) {
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
    }
    return nullptr;
}
