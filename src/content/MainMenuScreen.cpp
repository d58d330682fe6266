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
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Vector2 kMainMenuButtonSize(280.0f, UiKit::kButtonHeight);
constexpr int kColumnRows = 5;
constexpr Color kCaptionColor{0.8f, 0.85f, 0.9f};  // a word that says what the number beside it is

// The press is a plain function pointer, so a row's lambda can capture nothing and gets the
// listener when called. That keeps the whole table a compile-time constant.
struct MenuButton {
    const char* name;
    const char* caption;
    void (*press)(MainMenuListener&);
};

// The two columns of buttons in the middle of the menu, left then right, top to bottom.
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

// Button `index` of the two columns, centred on the canvas.
UiPlace ColumnPlace(int index) {
    const float pitch = kMainMenuButtonSize.y + UiKit::kGap;
    const float x = (index < kColumnRows ? -0.5f : 0.5f) * (kMainMenuButtonSize.x + UiKit::kGap);
    const auto row = static_cast<float>(index % kColumnRows);
    return UiPlace{Vector2(0.5f), Vector2(x, pitch * (static_cast<float>(kColumnRows - 1) / 2.0f - row)),
                   kMainMenuButtonSize};
}

}  // namespace

GameObject* MainMenuScreen::Build() {
    GameObject* root = MenuFrame::Screen("MainMenu", MainMenuListener::kTag, "Main Menu");
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    engine::Transform& parent = root->transform();
    auto* menu = root->AddComponent<MainMenuListener>();
    menu->can = canvas;

    menu->nameDisplayText = UiKit::Label(
        "PlayerName", parent,
        UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kMargin, -UiKit::kMargin), Vector2(320.0f, 40.0f)),
        std::string(MainMenuListener::kNoNamePrompt), UiKit::kButtonFont);
    menu->totalGold = UiKit::Amount("TotalGold", parent, MenuFrame::CounterPlace(0), Currency::Gold, "0");
    menu->totalGems = UiKit::Amount("TotalGems", parent, MenuFrame::CounterPlace(1), Currency::Gems, "0");

    // The overall progress bar along the bottom, and above it the percentage with its word, all
    // clear of the buttons.
    const UiPlace progress = UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(0.0f, UiKit::kMargin), Vector2(600.0f, 24.0f));
    UiKit::Picture("ProgressTrack", parent, progress, UiKit::kProgressTrack);
    menu->progressFillbar = UiKit::Bar("ProgressFill", parent, progress, Color::green);
    UiKit::Label("ProgressCaption", parent,
                 UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(-70.0f, 56.0f), Vector2(140.0f, 32.0f)), "Progress",
                 UiKit::kBodyFont, kCaptionColor);
    menu->progressText = UiKit::Label("ProgressText", parent,
                                      UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(70.0f, 56.0f), Vector2(140.0f, 32.0f)),
                                      "0.0%", UiKit::kBodyFont);
    menu->progressText->monospace = true;

    for (int row = 0; row < static_cast<int>(kButtons.size()); ++row) {
        const MenuButton& button = kButtons[static_cast<std::size_t>(row)];
        UiKit::PressButton(button.name, parent, ColumnPlace(row), button.caption, *menu, button.press);
    }
    RewardedAdA* freeCoins = RewardButtons::NetworkA(
        "BtnFreeCoins", parent,
        UiKit::Pinned(Vector2(1.0f), Vector2(-UiKit::kMargin, -128.0f), Vector2(240.0f, UiKit::kButtonHeight)),
        "Free 100 Coins", {&MainMenuListener::FreeCoins});
    UiKit::CurrencyIcon(*freeCoins->GetComponent<engine::Button>(), Currency::Gold);
    menu->nameDialoguePanel = UiKit::MessagePanel("DialoguePanel", parent, MenuFrame::MessagePlace());
    return root;
}
