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
constexpr Color kBackdrop{0.05f, 0.06f, 0.08f, 0.8f};
const Vector2 kMenuButtonSize(260.0f, 70.0f);
constexpr float kButtonPitch = 86.0f;  // a button's height and 16 px between buttons

// The place of button `row` (0 at the top) of the screen's centred column.
UiPlace ButtonPlace(int row) {
    return UiPlace{Vector2(0.5f, 0.55f), Vector2(0.0f, -kButtonPitch * static_cast<float>(row)), kMenuButtonSize};
}

}  // namespace

GameObject* InGameMenuScreen::Build(GameObject& player) {
    GameObject* root = UiKit::Canvas("InGameMenu", kMenuCanvasOrder, &player.transform());
    engine::Transform& parent = root->transform();
    UiKit::FullScreen("Backdrop", parent, kBackdrop)->raycastTarget = true;
    UiKit::Label("Title", parent, UiPlace{Vector2(0.5f, 0.8f), Vector2(0.0f), Vector2(600.0f, 80.0f)}, "Menu", 56,
                 Color::yellow);
    auto* screen = root->AddComponent<InGameMenuListener>();
    screen->player = player.GetComponent<FPSPlayer>();
    UiKit::ActionButton("BtnResume", parent, ButtonPlace(0), "Resume", *screen, &InGameMenuListener::Resume);
    UiKit::ActionButton("BtnRestart", parent, ButtonPlace(1), "Restart", *screen, &InGameMenuListener::Restart);
    UiKit::ActionButton("BtnMenu", parent, ButtonPlace(2), "Menu", *screen, &InGameMenuListener::Menu);
    screen->loadingPanel = UiKit::LoadingPanel(parent);
    root->SetActive(false);
    player.GetComponentInChildren<engine::InGameMenu>(true)->menuObj = root;
    return root;
}
