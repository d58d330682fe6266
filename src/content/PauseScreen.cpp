// Controls of "Menus/LevelPauseMenu", by object name:
//   AutoShootOn, AutoShootOff     the auto-shoot switch: the one shown is the setting; a press flips it
//   AimAssistOn, AimAssistOff     the same for aim assist
//   SensitivitySlider             the look sensitivity, with its value in SensitivityValue
//   BtnResume, BtnRestart, BtnMenu, BtnSettings, BtnStore

#include "content/PauseScreen.h"

#include "behaviours/KeyButton.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/LevelPauseListener.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kPauseCanvasOrder = 40;
constexpr Color kBackdrop{0.05f, 0.06f, 0.08f, 0.8f};
const Vector2 kPauseButtonSize(200.0f, 70.0f);
const Vector2 kSwitchSize(260.0f, 60.0f);

// The place of button `column` (0 to 4) on the screen's bottom row.
UiPlace ButtonPlace(int column) {
    return UiPlace{Vector2(0.5f, 0.15f), Vector2(-440.0f + 220.0f * static_cast<float>(column), 0.0f),
                   kPauseButtonSize};
}

// A switch's two buttons in one place; the screen shows one of them when it opens.
GameObject* SwitchButton(const char* name, engine::Transform& parent, float y, const char* caption,
                         LevelPauseListener& screen, void (LevelPauseListener::*press)()) {
    const UiPlace place{Vector2(0.5f, 0.65f), Vector2(0.0f, y), kSwitchSize};
    return &UiKit::ActionButton(name, parent, place, caption, screen, press)->gameObject();
}

}  // namespace

GameObject* PauseScreen::Build() {
    GameObject* root = UiKit::Canvas("LevelPauseMenu", kPauseCanvasOrder);
    engine::Transform& parent = root->transform();
    UiKit::FullScreen("Backdrop", parent, kBackdrop);
    UiKit::Label("Title", parent, UiPlace{Vector2(0.5f, 0.85f), Vector2(0.0f), Vector2(600.0f, 80.0f)}, "Paused", 56,
                 Color::yellow);
    auto* screen = root->AddComponent<LevelPauseListener>();

    screen->AutoShootOn =
        SwitchButton("AutoShootOn", parent, 0.0f, "Auto Shoot: On", *screen, &LevelPauseListener::AutoShootOnFunc);
    screen->AutoShootOff =
        SwitchButton("AutoShootOff", parent, 0.0f, "Auto Shoot: Off", *screen, &LevelPauseListener::AutoShootOffFunc);
    screen->AimAssistOn =
        SwitchButton("AimAssistOn", parent, -80.0f, "Aim Assist: On", *screen, &LevelPauseListener::AimAssistOnFunc);
    screen->AimAssistOff =
        SwitchButton("AimAssistOff", parent, -80.0f, "Aim Assist: Off", *screen, &LevelPauseListener::AimAssistOffFunc);

    UiKit::Label("SensitivityCaption", parent,
                 UiPlace{Vector2(0.5f, 0.4f), Vector2(-330.0f, 0.0f), Vector2(220.0f, 50.0f)}, "Sensitivity", 28);
    engine::Slider* slider = UiKit::Gauge(
        "SensitivitySlider", parent, UiPlace{Vector2(0.5f, 0.4f), Vector2(0.0f), Vector2(400.0f, 30.0f)}, Color::cyan);
    slider->interactable = true;
    slider->SetMinValue(kMinSensitivity);
    slider->SetMaxValue(kMaxSensitivity);
    slider->onValueChanged.AddListener([screen](float value) { screen->UpdateSensitivity(value); }, screen);
    screen->sensitivitySlider = slider;
    screen->sensitivityValue = UiKit::Label("SensitivityValue", parent,
                                            UiPlace{Vector2(0.5f, 0.4f), Vector2(280.0f, 0.0f), Vector2(100.0f, 50.0f)},
                                            "0.0", 28, Color::yellow);

    // The pause key resumes, as the HUD's pause button's key opened the screen.
    engine::Button* resume =
        UiKit::ActionButton("BtnResume", parent, ButtonPlace(0), "Resume", *screen, &LevelPauseListener::Resume);
    auto* key = resume->gameObject().AddComponent<KeyButton>();
    key->action = engine::InputAction::PauseScreen;
    key->keyText =
        UiKit::Label("Key", resume->transform(),
                     UiPlace{Vector2(0.5f), Vector2(0.0f, -24.0f), Vector2(kPauseButtonSize.x - 8.0f, 20.0f)}, {}, 16,
                     Color(1.0f, 0.85f, 0.4f));
    UiKit::ActionButton("BtnRestart", parent, ButtonPlace(1), "Restart", *screen, &LevelPauseListener::Restart);
    UiKit::ActionButton("BtnMenu", parent, ButtonPlace(2), "Menu", *screen, &LevelPauseListener::Menu);
    UiKit::ActionButton("BtnSettings", parent, ButtonPlace(3), "Settings", *screen, &LevelPauseListener::ShowSettings);
    UiKit::ActionButton("BtnStore", parent, ButtonPlace(4), "Store", *screen, &LevelPauseListener::Store);
    screen->loadingPanel = UiKit::LoadingPanel(parent);
    return root;
}
