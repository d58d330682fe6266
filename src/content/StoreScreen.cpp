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

const Vector2 kTabSize(200.0f, 60.0f);

}  // namespace

GameObject* StoreScreen::Build() {
    GameObject* root = MenuFrame::Screen("StoreMenu", StoreMenuListner::kTag, "Store", MenuFrame::kStoreOrder, 0.92f);
    engine::Transform& parent = root->transform();
    auto* store = root->AddComponent<StoreMenuListner>();
    store->cashGold =
        UiKit::Label("CashGold", parent, UiPlace{Vector2(1.0f, 1.0f), Vector2(-150.0f, -50.0f), Vector2(240.0f, 44.0f)},
                     "0", 30, MenuFrame::kGold);
    std::array<RewardedAdsButton*, kPanels.size()> videos{};
    StoreMenuListner* screen = store;
    for (std::size_t n = 0; n < kPanels.size(); ++n) {
        const StorePanel& each = kPanels[n];
        const int number = static_cast<int>(n);
        engine::Button* tab = UiKit::MakeButton(
            "BtnShowPanel" + std::to_string(n), parent,
            UiPlace{Vector2(0.5f, 0.78f), Vector2(-220.0f + 220.0f * static_cast<float>(n), 0.0f), kTabSize}, each.tab,
            [screen, number] { screen->ShowPanel(number); }, screen);
        store->buttons.push_back(&tab->gameObject());

        GameObject& panel =
            UiKit::Picture(each.name, parent, UiPlace{Vector2(0.5f, 0.45f), Vector2(0.0f), Vector2(700.0f, 340.0f)},
                           Color(0.0f, 0.0f, 0.0f, 0.4f))
                ->gameObject();
        UiKit::Label("Caption", panel.transform(), UiPlace{Vector2(0.5f, 0.8f), Vector2(0.0f), Vector2(600.0f, 50.0f)},
                     std::string("Free ") + each.tab, 36);
        videos[n] = RewardButtons::NetworkB(each.rewardButton, panel.transform(),
                                            UiPlace{Vector2(0.5f, 0.4f), Vector2(0.0f), Vector2(420.0f, 80.0f)},
                                            "Watch a video: 200 Gold", {each.reward});
        panel.SetActive(false);  // the store opens on the panel it is asked for
        store->panel.push_back(&panel);
    }
    UiKit::ActionButton("BtnClose", parent, MenuFrame::BackPlace(), "Close", *store, &StoreMenuListner::Close);
    // Drawn over the panels: it tells the player when no video is ready.
    GameObject* dialogue = UiKit::MessagePanel("DialoguePanel", parent,
                                               UiPlace{Vector2(0.5f, 0.2f), Vector2(0.0f), Vector2(900.0f, 80.0f)});
    for (RewardedAdsButton* video : videos) video->dialoguePanel = dialogue;
    return root;
}
