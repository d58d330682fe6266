// Buttons of "Menus/StoreMenu", by object name:
//   BtnShowPanel0 .. BtnShowPanel2   show the gold, grenades or medkits panel
//   BtnFreeGoldReward                on the gold panel: a network-B video paying 200 gold
//   BtnFreeGrenadeReward             on the grenades panel: the same (the store pays gold)
//   BtnFreeMedkitReward              on the medkits panel: the same
//   BtnClose                         closes the overlay

#include "content/StoreScreen.h"

#include <array>
#include <cstddef>
#include <string>

#include "content/MenuFrame.h"
#include "content/RewardButtons.h"
#include "menus/RewardedAdsButton.h"
#include "menus/StoreMenuListner.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

struct StorePanel {
    const char* name;
    const char* tab;
    const char* rewardButton;
    void (*reward)();
};

// Panel n is shown by ShowPanel(n).
constexpr std::array<StorePanel, 3> kPanels{{
    {"GoldPanel", "Gold", "BtnFreeGoldReward", &StoreMenuListner::FreeGoldReward},
    {"GrenadesPanel", "Grenades", "BtnFreeGrenadeReward", &StoreMenuListner::FreeGrenadeReward},
    {"MedkitsPanel", "Medkits", "BtnFreeMedkitReward", &StoreMenuListner::FreeMedkitReward},
}};

const Vector2 kTabSize(200.0f, UiKit::kButtonHeight);
const Vector2 kPanelSize(700.0f, 340.0f);

}  // namespace

GameObject* StoreScreen::Build() {
    GameObject* root = MenuFrame::Screen("StoreMenu", StoreMenuListner::kTag, "Store", MenuFrame::kStoreOrder);
    engine::Transform& parent = root->transform();
    auto* store = root->AddComponent<StoreMenuListner>();
    store->cashGold = UiKit::Amount("CashGold", parent, MenuFrame::CounterPlace(0), Currency::Gold, "0");
    std::array<RewardedAdsButton*, kPanels.size()> videos{};
    StoreMenuListner* screen = store;
    for (std::size_t n = 0; n < kPanels.size(); ++n) {
        const StorePanel& each = kPanels[n];
        const int number = static_cast<int>(n);
        engine::Button* tab = UiKit::MakeButton(
            "BtnShowPanel" + std::to_string(n), parent,
            UiKit::Pinned(Vector2(0.5f, 1.0f),
                          Vector2((kTabSize.x + UiKit::kGap) * (static_cast<float>(n) - 1.0f), -MenuFrame::kContentTop),
                          kTabSize),
            each.tab, [screen, number] { screen->ShowPanel(number); }, screen);
        store->buttons.push_back(&tab->gameObject());

        GameObject& panel =
            UiKit::Picture(each.name, parent, UiPlace{Vector2(0.5f), Vector2(0.0f, -24.0f), kPanelSize}, UiKit::kPanel)
                ->gameObject();
        UiKit::Label("Caption", panel.transform(),
                     UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(600.0f, 56.0f)),
                     std::string("Free ") + each.tab, UiKit::kTitleFont);
        videos[n] = RewardButtons::NetworkB(each.rewardButton, panel.transform(),
                                            UiPlace{Vector2(0.5f), Vector2(0.0f, -24.0f), Vector2(420.0f, 64.0f)},
                                            "Watch a video: 200 Gold", {each.reward});
        UiKit::CurrencyIcon(*videos[n]->GetComponent<engine::Button>(), Currency::Gold);
        panel.SetActive(false);  // the store opens on the panel it is asked for
        store->panel.push_back(&panel);
    }
    UiKit::ActionButton("BtnClose", parent, MenuFrame::BackPlace(), "Close", *store, &StoreMenuListner::Close);
    // Drawn over the panels: it tells the player when no video is ready.
    GameObject* dialogue = UiKit::MessagePanel(
        "DialoguePanel", parent,
        UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(0.0f, UiKit::kMargin), Vector2(720.0f, UiKit::kButtonHeight)));
    for (RewardedAdsButton* video : videos) video->dialoguePanel = dialogue;
    return root;
}
