#pragma once
// SettingsMenuListener: "Menus/SettingsMenu", the settings screen the main menu and the pause
// screen open over themselves. Its pages (sound, look, graphics, comfort, controls, gamepad)
// show one at a time under their tabs; every control stores and applies its setting the moment
// it changes (GameSettings). A key's button starts a capture: the next key pressed is bound to
// that action (StoredKeyBindings; Escape cancels) and the message line says what happened.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputAction.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/GameSettings.h"

class SettingsMenuListener final : public engine::Component {
public:
    static inline engine::Ref<SettingsMenuListener> Instance;

    struct FloatControl {
        const FloatSetting* setting;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> value;
    };
    struct SwitchControl {
        const SwitchSetting* setting;
        engine::Ref<engine::Text> caption;
    };
    struct ChoiceControl {
        const ChoiceSetting* setting;
        engine::Ref<engine::Text> value;
    };
    struct BindingControl {
        engine::InputAction action;
        engine::Ref<engine::Text> caption;
    };

    // Set by the screen's template.
    std::vector<engine::Ref<engine::GameObject>> pages;  // in the tabs' order
    std::vector<engine::Ref<engine::Image>> tabs;        // the tab of the page shown has its own colour
    engine::Color tabColor;
    engine::Color shownTabColor;
    std::vector<FloatControl> floats;
    std::vector<SwitchControl> switches;
    std::vector<ChoiceControl> choices;
    std::vector<BindingControl> bindings;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::Text> sensitivityValue;
    engine::Ref<engine::Text> message;

    void ShowPage(std::size_t page);
    // Bound to the controls: the slider's own value counts, as on the pause screen.
    void SlideFloat(std::size_t control);
    void UpdateSensitivity();
    void Flip(std::size_t control);
    void Step(std::size_t control, int step);
    // Waits for the key to bind to the binding control's action.
    void Capture(std::size_t control);
    void ResetKeys();
    void Close();

    bool capturing() const { return capture_ < bindings.size(); }
    // Every control shows its stored value again (a setting changed from outside the screen).
    void ShowValues();

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    void ShowBindings();
    void Say(std::string text);
    void Captured(engine::KeyCode key);

    static constexpr std::size_t kNoCapture = static_cast<std::size_t>(-1);

    std::size_t capture_ = kNoCapture;
    int captureFrame_ = 0;
};
