// Buttons of "Menus/AdVideo", by object name:
//   BtnCloseAd   ends the ad early, shown once the network allows it

#include "content/AdVideoScreen.h"

#include <string>

#include "content/MenuFrame.h"
#include "content/UiKit.h"
#include "menus/AdVideoListener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Color kAdBackdrop{0.02f, 0.02f, 0.03f, 1.0f};

// Anchors a box 800 wide at mid-width and at the share y of the height. The shares 0.64, 0.5 and
// 0.38 stack title, countdown and caption.
UiPlace Centre(float y, float height) { return UiPlace{Vector2(0.5f, y), Vector2(0.0f), Vector2(800.0f, height)}; }

}  // namespace

// Builds the overlay and hands its parts to AdVideoListener, which is added first because the
// Close button binds to it.
GameObject* AdVideoScreen::Build() {
    GameObject* root = UiKit::Canvas("AdVideo", kOrder);
    engine::Transform& parent = root->transform();
    auto* overlay = root->AddComponent<AdVideoListener>();
    // Opaque, and it catches every tap: nothing below shows through or can be pressed.
    UiKit::FullScreen("Backdrop", parent, kAdBackdrop)->raycastTarget = true;

    // The three labels share one parent, so the listener can switch them together through
    // playingPanel.
    GameObject* playing = UiKit::Group("Playing", parent);
    UiKit::Label("Title", playing->transform(), Centre(0.64f, 60.0f), std::string(AdVideoListener::kTitle), 40);
    overlay->countdown = UiKit::Label("Countdown", playing->transform(), Centre(0.5f, 96.0f), "0", 72);
    overlay->countdownUnit =
        UiKit::Label("Caption", playing->transform(), Centre(0.38f, 32.0f), "seconds left", 20, Color::gray);
    overlay->playingPanel = playing;

    // The offsets are half the button's size plus a margin of 24: 80 + 24 = 104 across and 30 + 24
    // = 54 down.
    engine::Button* close = UiKit::ActionButton(
        "BtnCloseAd", parent, UiPlace{Vector2(1.0f, 1.0f), Vector2(-104.0f, -54.0f), Vector2(160.0f, 60.0f)}, "Close",
        *overlay, &AdVideoListener::Close);
    close->gameObject().SetActive(false);
    overlay->closeButton = &close->gameObject();

    // Takes the same place as the countdown but hangs from the root, so it can show while the
    // Playing group is hidden. It starts empty and inactive.
    engine::Text* paid = UiKit::Label("PaidText", parent, Centre(0.5f, 60.0f), "", 40, MenuFrame::kGold);
    paid->gameObject().SetActive(false);
    overlay->paidText = paid;
    return root;
}
