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
const Vector2 kPanelSize(1032.0f, 488.0f);
const Vector2 kPauseButtonSize(184.0f, UiKit::kButtonHeight);
const Vector2 kSwitchSize(320.0f, UiKit::kButtonHeight);
constexpr float kSwitchesTop = 104.0f;  // from the panel's top, under the title
constexpr float kSensitivityTop = 256.0f;

// The place of button `column` (0 to 4) on the panel's bottom row.
UiPlace ButtonPlace(int column) {
    const float x = (kPauseButtonSize.x + UiKit::kGap) * (static_cast<float>(column) - 2.0f);
    return UiPlace{Vector2(0.5f, 0.0f), Vector2(x, UiKit::kMargin), kPauseButtonSize, Vector2(0.5f, 0.0f)};
}

// A switch's two buttons in one place, on row `row`; the screen shows one of them when it opens.
GameObject* SwitchButton(const char* name, engine::Transform& parent, int row, const char* caption,
                         LevelPauseListener& screen, void (LevelPauseListener::*press)()) {
    const float y = -kSwitchesTop - (kSwitchSize.y + UiKit::kGap) * static_cast<float>(row);
    const UiPlace place = UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, y), kSwitchSize);
    return &UiKit::ActionButton(name, parent, place, caption, screen, press)->gameObject();
}

// The sensitivity row's parts, centred `x` pixels from the panel's middle.
UiPlace SensitivityPart(float x, Vector2 size) {
    return UiPlace{Vector2(0.5f, 1.0f), Vector2(x, -kSensitivityTop - 28.0f), size};
}

}  // namespace

GameObject* PauseScreen::Build() {
    GameObject* root = UiKit::Canvas("LevelPauseMenu", kPauseCanvasOrder);
    engine::Transform& parent = UiKit::DimmedPanel(root->transform(), kPanelSize);
    UiKit::Label(
        "Title", parent,
        UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(600.0f, UiKit::kButtonHeight)),
        "Paused", UiKit::kTitleFont, Color::yellow);
    auto* screen = root->AddComponent<LevelPauseListener>();

    screen->AutoShootOn =
        SwitchButton("AutoShootOn", parent, 0, "Auto Shoot: On", *screen, &LevelPauseListener::AutoShootOnFunc);
    screen->AutoShootOff =
        SwitchButton("AutoShootOff", parent, 0, "Auto Shoot: Off", *screen, &LevelPauseListener::AutoShootOffFunc);
    screen->AimAssistOn =
        SwitchButton("AimAssistOn", parent, 1, "Aim Assist: On", *screen, &LevelPauseListener::AimAssistOnFunc);
    screen->AimAssistOff =
        SwitchButton("AimAssistOff", parent, 1, "Aim Assist: Off", *screen, &LevelPauseListener::AimAssistOffFunc);

    UiKit::Label("SensitivityCaption", parent, SensitivityPart(-336.0f, Vector2(200.0f, 40.0f)), "Sensitivity",
                 UiKit::kButtonFont);
    engine::Slider* slider =
        UiKit::Gauge("SensitivitySlider", parent, SensitivityPart(0.0f, Vector2(400.0f, 32.0f)), Color::cyan);
    slider->interactable = true;
    slider->SetMinValue(kMinSensitivity);
    slider->SetMaxValue(kMaxSensitivity);
    slider->onValueChanged.AddListener([screen](float value) { screen->UpdateSensitivity(value); }, screen);
    screen->sensitivitySlider = slider;
    screen->sensitivityValue = UiKit::Label("SensitivityValue", parent, SensitivityPart(264.0f, Vector2(96.0f, 40.0f)),
                                            "0.0", UiKit::kButtonFont, Color::yellow);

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
    screen->loadingPanel = UiKit::LoadingPanel(root->transform());
    return root;
}
