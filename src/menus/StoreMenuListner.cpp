#include "menus/StoreMenuListner.h"

#include "device/SoundNames.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"
#include "screens/StoredCountText.h"

void StoreMenuListner::Open(std::function<void()> onClosed, const engine::Object* owner) {
    engine::GameObject* root = engine::Resources::Instantiate(Paths::StoreMenu);
    if (StoreMenuListner* store = root ? root->GetComponent<StoreMenuListner>() : nullptr) {
        store->closed.AddListener(std::move(onClosed), owner);
    }
}

void StoreMenuListner::Awake() {
    Instance = this;
    openingTimeScale_ = engine::Time::timeScale();
}

void StoreMenuListner::Start() {
    UpdateCashStatus();
    StoredCountText::Follow(cashGold, Keys::TotalGold);
    ShowPanel(Constants.storePanelNumber);
}

// A panel number outside the row leaves every panel hidden.
void StoreMenuListner::ShowPanel(int panelNum) {
    ScreenServices::Play(Sounds::ItemSelectButton);
    for (const engine::Ref<engine::GameObject>& each : panel) ScreenServices::SetActive(each, false);
    if (panelNum >= 0 && panelNum < static_cast<int>(panel.size()))
        ScreenServices::SetActive(panel[static_cast<std::size_t>(panelNum)], true);
}

// Closing over a paused or failed level keeps that level frozen: the screen below still holds
// the game, so its time scale is given back rather than 1.
void StoreMenuListner::Close() {
    engine::Time::SetTimeScale(openingTimeScale_);
    ScreenServices::Play(Sounds::BackButton);
    closed.Invoke();
    Destroy(&gameObject());
}

void StoreMenuListner::PayFreeGold() {
    ProfileTotals::Add(Keys::TotalGold, kFreeGold);
    if (Instance) Instance->UpdateCashStatus();
}

void StoreMenuListner::UpdateCashStatus() {
    ScreenServices::SetText(cashGold, engine::Prefs().GetInt(Keys::TotalGold, 0));
}
