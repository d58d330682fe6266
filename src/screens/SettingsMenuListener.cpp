/*
 * Shows the stored settings in the screen's rows and writes each change straight back. The control
 * handlers take a row index, ignore one past the end, store through GameSettings or the
 * preferences and then refresh that row's text. Key capture is a small state machine held in
 * capture_: Capture names the waiting row, Update looks for a key press on later frames, and
 * Captured clears the state and binds or cancels. Changing page or resetting the keys also ends a
 * capture.
 */
#include "screens/SettingsMenuListener.h"

#include "device/SoundNames.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/StoredSetting.h"
#include "screens/LevelPauseListener.h"
#include "screens/ScreenServices.h"
#include "screens/StoredKeyBindings.h"

using engine::InputAction;
using engine::KeyCode;

namespace {

std::string SwitchCaption(bool on) { return on ? "On" : "Off"; }

std::string BindingCaption(InputAction action) {
    const engine::KeyCode key = engine::InputSystem::Current().bindings().key(action);
    return std::string(engine::ActionName(action)) + ": " + std::string(engine::KeyName(key));
}

}  // namespace

void SettingsMenuListener::Start() {
    ShowValues();
    ShowPage(0);
}

void SettingsMenuListener::ShowValues() {
    for (const FloatControl& control : floats) {
        const float value = GameSettings::Value(*control.setting);
        // Set without notifying, because showing a value must not run the slider's change handler
        // and store it again.
        if (engine::Slider* slider = control.slider.Get()) slider->SetValueWithoutNotify(value);
        ScreenServices::SetText(control.value, GameSettings::Shown(*control.setting, value));
    }
    for (const SwitchControl& control : switches) {
        ScreenServices::SetText(control.caption, SwitchCaption(GameSettings::Value(*control.setting)));
    }
    for (const ChoiceControl& control : choices) {
        ScreenServices::SetText(control.value, control.setting->shown(GameSettings::Value(*control.setting)));
    }
    if (engine::Slider* slider = sensitivitySlider.Get()) {
        // The pause slider's rule: the stored value, or 0 when none is stored.
        slider->SetValueWithoutNotify(
            StoredSetting::Float(Keys::sensitivityValue, 0.0f, slider->minValue(), slider->maxValue()));
        // The text is taken from the slider after it was set, so the two agree even where the
        // slider holds something other than the stored number.
        ScreenServices::SetText(sensitivityValue, LevelPauseListener::OneDecimal(slider->value()));
    }
    ShowBindings();
}

void SettingsMenuListener::ShowBindings() {
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        const BindingControl& control = bindings[index];
        // With no capture running, capture_ is the largest possible index, so no row matches and
        // each shows its bound key.
        ScreenServices::SetText(control.caption, index == capture_
                                                     ? std::string(engine::ActionName(control.action)) + ": press a key"
                                                     : BindingCaption(control.action));
    }
}

void SettingsMenuListener::ShowPage(std::size_t page) {
    // Another page ends a capture the player has left.
    if (capturing()) {
        // Cleared before the redraw, or the abandoned row would go on asking for a key.
        capture_ = kNoCapture;
        ShowBindings();
    }
    // Pages and tabs are walked separately, so their counts may differ. A page index past the end
    // hides every page and gives every tab the plain colour.
    for (std::size_t index = 0; index < pages.size(); ++index) ScreenServices::SetActive(pages[index], index == page);
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (engine::Image* tab = tabs[index].Get()) tab->color = index == page ? shownTabColor : tabColor;
    }
}

void SettingsMenuListener::SlideFloat(std::size_t control) {
    if (control >= floats.size()) return;
    const FloatControl& row = floats[control];
    const engine::Slider* slider = row.slider.Get();
    if (!slider) return;
    GameSettings::Set(*row.setting, slider->value());
    // The text comes from the setting after the write, not from the slider, so it shows the value
    // that was really kept.
    ScreenServices::SetText(row.value, GameSettings::Shown(*row.setting, GameSettings::Value(*row.setting)));
}

// As the pause screen's slider: the value is stored, then read back into the run's sensitivity.
void SettingsMenuListener::UpdateSensitivity() {
    const engine::Slider* slider = sensitivitySlider.Get();
    if (!slider) return;
    engine::Prefs().SetFloat(Keys::sensitivityValue, slider->value());
    Constants.sensitivity = engine::Prefs().GetFloat(Keys::sensitivityValue, 0.0f);
    ScreenServices::SetText(sensitivityValue, LevelPauseListener::OneDecimal(Constants.sensitivity));
}

void SettingsMenuListener::Flip(std::size_t control) {
    if (control >= switches.size()) return;
    const SwitchControl& row = switches[control];
    // The new state is the opposite of the stored one, never of the caption, so a stale caption
    // cannot make a press store the wrong value.
    const bool on = !GameSettings::Value(*row.setting);
    GameSettings::Set(*row.setting, on);
    ScreenServices::SetText(row.caption, SwitchCaption(on));
}

void SettingsMenuListener::Step(std::size_t control, int step) {
    if (control >= choices.size()) return;
    const ChoiceControl& row = choices[control];
    GameSettings::Step(*row.setting, step);
    // Read again after the step, since the setting alone decides which choice a step of this size
    // lands on.
    ScreenServices::SetText(row.value, row.setting->shown(GameSettings::Value(*row.setting)));
}

void SettingsMenuListener::Capture(std::size_t control) {
    if (control >= bindings.size()) return;
    // A second call while a capture is running simply moves it: the redraw below gives the earlier
    // row its key caption back and puts the prompt on the new one.
    capture_ = control;
    // Update skips the frame recorded here. Without it, the mouse click that pressed the button
    // could be bound at once.
    captureFrame_ = engine::Time::frameCount();
    Say("Press the key for " + std::string(engine::ActionName(bindings[control].action)) + " (Esc cancels)");
    ShowBindings();
}

void SettingsMenuListener::Update() {
    // The press that started the capture is not the key it waits for.
    if (!capturing() || engine::Time::frameCount() == captureFrame_) return;
    // One key is taken per capture. If two go down in the same frame, the one with the lower code
    // wins and the other is ignored.
    for (int code = 1; code < engine::kKeyCodeCount; ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (engine::Input::GetKeyDown(key)) {
            Captured(key);
            return;
        }
    }
}

void SettingsMenuListener::Captured(KeyCode key) {
    // The action must be read before capture_ is cleared, because afterwards the index no longer
    // points into bindings.
    const InputAction action = bindings[capture_].action;
    capture_ = kNoCapture;
    // Escape never reaches Bind. For other keys Bind returns the message, including its refusal of
    // a key that cannot be bound, and the capture is over in either case.
    Say(key == KeyCode::Escape ? "Cancelled: " + BindingCaption(action) : StoredKeyBindings::Bind(action, key));
    // All rows are redrawn because a bind can change two of them: the action that gained the key
    // and the one that held it.
    ShowBindings();
}

void SettingsMenuListener::ResetKeys() {
    ScreenServices::Play(Sounds::SelectButton);
    capture_ = kNoCapture;
    StoredKeyBindings::Reset();
    Say("Every key is back on its default");
    ShowBindings();
}

void SettingsMenuListener::Close() {
    ScreenServices::Play(Sounds::BackButton);
    // There is nothing to save on the way out, since each control stored its change when it was
    // made. A capture still waiting ends with the screen.
    engine::Object::Destroy(&gameObject());
}

void SettingsMenuListener::Say(std::string text) { ScreenServices::SetText(message, std::move(text)); }
