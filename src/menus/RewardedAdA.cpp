#include "menus/RewardedAdA.h"

#include "menus/InventoryManager.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/StoreMenuListner.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/GameObject.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"

namespace {

// Refreshes the menu `T` when an object tagged `tag` is open and the menu is there.
template <typename T>
void RefreshIfOpen(std::string_view tag) {
    // The tag only shows that some object is open; the call goes through Instance, so that must be
    // set too.
    if (engine::GameObject::FindWithTag(tag) && T::Instance) T::Instance->UpdateCashStatus();
}

}  // namespace

void RewardedAdA::Start() {
    myButton = GetComponent<engine::Button>();
    if (myButton) myButton->onClick.AddListener([this] { ShowRewardedAd(); }, this);
}

void RewardedAdA::ShowRewardedAd() {
    Kro_AdsManager* ads = Kro_AdsManager::Instance();
    if (!ads || !ads->isRewardedReady) return;
    ads->rewardFunction = RewadFunction;
    // One tap per video: the button is off until the video has closed.
    if (myButton) myButton->interactable = false;
    ads->ShowRewardedVideo(this, [this] {
        if (myButton) myButton->interactable = true;
    });
}

void RewardedAdA::GoldReward() {
    // Stored before the refresh, because the store's text reads the balance back from the
    // preferences.
    ProfileTotals::Add(Keys::TotalGold, 100);
    UpdateStatuses();
}

void RewardedAdA::GrenadeReward() { ProfileTotals::Add(Keys::TotalGrenades, 1); }
void RewardedAdA::MedkitReward() { ProfileTotals::Add(Keys::TotalMedkits, 1); }

void RewardedAdA::UpdateStatuses() {
    RefreshIfOpen<MainMenuListener>("MainMenu");
    RefreshIfOpen<LevelSelectionListener>("ModeMenu");
    RefreshIfOpen<InventoryManager>("InventoryMenu");
    RefreshIfOpen<StoreMenuListner>("StoreMenu");
}
