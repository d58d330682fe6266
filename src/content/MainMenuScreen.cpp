// Buttons of "Menus/MainMenu", by object name:
//   BtnPlay          level selection
//   BtnSurvival      the survival scene
//   BtnInventory     the inventory, on its first weapon
//   BtnStore         the store overlay, on its first panel
//   BtnChallenges    the challenges screen
//   BtnSettings      the settings panel
//   BtnPrivacyPolicy the privacy text
//   BtnRateUs        the rating link
//   BtnMoreGames     the other-games link
//   BtnExit          quits the game
//   BtnFreeCoins     a network-A rewarded video paying 100 gold

#include "content/MainMenuScreen.h"

#include <array>

#include "content/MenuFrame.h"
#include "content/RewardButtons.h"
#include "menus/MainMenuListener.h"
#include "menus/RewardedAdA.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Vector2 kMainMenuButtonSize(260.0f, 56.0f);

struct MenuButton {
    const char* name;
    const char* caption;
    void (*press)(MainMenuListener&);
};

// The column of buttons down the middle of the menu, top to bottom.
constexpr std::array<MenuButton, 10> kButtons{{
    {"BtnPlay", "Play", [](MainMenuListener& menu) { menu.Play(); }},
    {"BtnSurvival", "Survival", [](MainMenuListener& menu) { menu.StartSsurvival(); }},
    {"BtnInventory", "Inventory", [](MainMenuListener& menu) { menu.Inventory(0); }},
    {"BtnStore", "Store", [](MainMenuListener& menu) { menu.Store(0); }},
    {"BtnChallenges", "Challenges", [](MainMenuListener& menu) { menu.ShowChallangePanel(); }},
    {"BtnSettings", "Settings", [](MainMenuListener& menu) { menu.Settings(); }},
    {"BtnPrivacyPolicy", "Privacy Policy", [](MainMenuListener& menu) { menu.PrivacyPolicy(); }},
    {"BtnRateUs", "Rate Us", [](MainMenuListener& menu) { menu.RateUs(MainMenuScreen::kRateUsLink); }},
    {"BtnMoreGames", "More Games", [](MainMenuListener& menu) { menu.MoreGames(MainMenuScreen::kMoreGamesLink); }},
    {"BtnExit", "Exit", [](MainMenuListener& menu) { menu.Exit(); }},
}};

UiPlace ColumnPlace(int row) {
    return UiPlace{Vector2(0.5f, 0.78f), Vector2(0.0f, -62.0f * static_cast<float>(row)), kMainMenuButtonSize};
}

UiPlace TopRight(float y, Vector2 size) { return UiPlace{Vector2(1.0f, 1.0f), Vector2(-160.0f, y), size}; }

}  // namespace

GameObject* MainMenuScreen::Build() {
    GameObject* root = MenuFrame::Screen("MainMenu", MainMenuListener::kTag, "Main Menu");
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    engine::Transform& parent = root->transform();
    auto* menu = root->AddComponent<MainMenuListener>();
    menu->can = canvas;

    menu->nameDisplayText = UiKit::Label("PlayerName", parent,
                                         UiPlace{Vector2(0.0f, 1.0f), Vector2(180.0f, -40.0f), Vector2(320.0f, 50.0f)},
                                         std::string(MainMenuListener::kNoNamePrompt), 28);
    menu->totalGold =
        UiKit::Label("TotalGold", parent, TopRight(-40.0f, Vector2(260.0f, 44.0f)), "0", 30, MenuFrame::kGold);
    menu->totalGems =
        UiKit::Label("TotalGems", parent, TopRight(-90.0f, Vector2(260.0f, 44.0f)), "0", 30, MenuFrame::kGems);

    const UiPlace progress{Vector2(0.5f, 0.08f), Vector2(0.0f), Vector2(600.0f, 24.0f)};
    UiKit::Picture("ProgressTrack", parent, progress, UiKit::kProgressTrack);
    menu->progressFillbar = UiKit::Bar("ProgressFill", parent, progress, Color::green);
    menu->progressText =
        UiKit::Label("ProgressText", parent, UiPlace{progress.anchor, Vector2(0.0f, 34.0f), progress.size}, "0.0%", 24);

    for (int row = 0; row < static_cast<int>(kButtons.size()); ++row) {
        const MenuButton& button = kButtons[static_cast<std::size_t>(row)];
        UiKit::PressButton(button.name, parent, ColumnPlace(row), button.caption, *menu, button.press);
    }
    RewardButtons::NetworkA("BtnFreeCoins", parent, TopRight(-150.0f, Vector2(260.0f, 56.0f)), "Free 100 Coins",
                            {&MainMenuListener::FreeCoins});
    menu->nameDialoguePanel = UiKit::MessagePanel("DialoguePanel", parent,
                                                  UiPlace{Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(760.0f, 90.0f)});
    return root;
}
