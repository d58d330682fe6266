#pragma once
// StoreMenuListner: the store overlay, opened over the menus and the level screens. It shows one
// of its panels at a time, the gold balance, and pays its free gold rewards. Its root carries the
// tag "StoreMenu".

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"
#include "platform/ui/Text.h"

class StoreMenuListner final : public engine::Component {
public:
    static constexpr std::string_view kTag = "StoreMenu";
    static constexpr int kFreeGold = 200;

    // The store opened last.
    static inline engine::Ref<StoreMenuListner> Instance;

    std::vector<engine::Ref<engine::GameObject>> panel;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Text> cashGold;
    // The overlay was closed: what it paid meanwhile is in the store.
    engine::ListenerList<> closed;

    // Opens the store overlay; `onClosed` runs when it closes, while `owner` (a screen below
    // that shows a balance) exists.
    static void Open(std::function<void()> onClosed, const engine::Object* owner);

    void ShowPanel(int panelNum);
    void Close();
    // Reward actions of the store's video buttons: each pays 200 gold.
    // They pay whether or not the store is still open, and show it on the open one.
    static void FreeGoldReward() { PayFreeGold(); }
    static void FreeGrenadeReward() { PayFreeGold(); }
    static void FreeMedkitReward() { PayFreeGold(); }
    void UpdateCashStatus();

    void Awake() override;
    void Start() override;

private:
    static void PayFreeGold();

    // The time scale of the screen the store was opened over, given back on closing.
    float openingTimeScale_ = 1.0f;
};
