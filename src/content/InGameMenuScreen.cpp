/*
 * Assembles the menu's canvas under the player: a dimmed panel with a title and a column of
 * buttons, and a loading panel over the same root. The listener goes on the root before the
 * buttons, because each button is bound to it. The finished root is hidden and then stored in the
 * player's in-game menu.
 */
#include "content/InGameMenuScreen.h"

#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/framework/InGameMenu.h"
#include "platform/ui/Image.h"
#include "player/FPSPlayer.h"
#include "screens/InGameMenuListener.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kMenuCanvasOrder = 50;  // above the HUD and the end screens, below popups and the fade
const Vector2 kPanelSize(400.0f, 328.0f);
const Vector2 kMenuButtonSize(320.0f, UiKit::kButtonHeight);
constexpr float kButtonPitch = UiKit::kButtonHeight + UiKit::kGap;
constexpr float kColumnTop = 104.0f;  // from the panel's top, under the title

// The place of button `row` (0 at the top) of the panel's column.
UiPlace ButtonPlace(int row) {
    // Places below the panel's top edge have negative y: row 0 lies at -104, and each later row
    // one kButtonPitch lower.
    return UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -kColumnTop - kButtonPitch * static_cast<float>(row)),
                         kMenuButtonSize);
}

}  // namespace

GameObject* InGameMenuScreen::Build(GameObject& player) {
    GameObject* root = UiKit::Canvas("InGameMenu", kMenuCanvasOrder, &player.transform());
    engine::Transform& parent = UiKit::DimmedPanel(root->transform(), kPanelSize);
    UiKit::Label(
        "Title", parent,
        UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(320.0f, UiKit::kButtonHeight)),
        "Menu", UiKit::kTitleFont, Color::yellow);
    auto* screen = root->AddComponent<InGameMenuListener>();
    screen->player = player.GetComponent<FPSPlayer>();
    UiKit::ActionButton("BtnResume", parent, ButtonPlace(0), "Resume", *screen, &InGameMenuListener::Resume);
    UiKit::ActionButton("BtnRestart", parent, ButtonPlace(1), "Restart", *screen, &InGameMenuListener::Restart);
    UiKit::ActionButton("BtnMenu", parent, ButtonPlace(2), "Menu", *screen, &InGameMenuListener::Menu);
    screen->loadingPanel = UiKit::LoadingPanel(root->transform());
    root->SetActive(false);
    // The result is dereferenced directly, so the player must already have an InGameMenu in its
    // hierarchy when Build runs.
    player.GetComponentInChildren<engine::InGameMenu>(true)->menuObj = root;
    return root;
}
