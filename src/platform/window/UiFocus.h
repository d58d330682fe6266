#pragma once
// UiFocus: the interface's focus for the keyboard and the pad. Its controls are those a player
// could click on the topmost screen of the frame last drawn: the interactable buttons and
// sliders of the pointer's hit list whose own rectangle takes a press at its middle (nothing
// drawn over it), on the canvas of the topmost such control. The focus moves to the nearest
// control in a direction, or to the next in the order the screen draws them; a focused slider
// takes left and right as steps of its value. Pressing clicks the focused button; going back
// clicks the screen's back button, the control named "BtnBack", "BtnClose" or "BtnResume".
// The focus shows from the first key or pad press on and hides when the mouse moves; it starts
// on the screen's first control that is not its back button.

#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/window/UiPointer.h"

namespace engine {

enum class FocusDirection { Up, Down, Left, Right };

class UiFocus {
public:
    static constexpr float kSliderSteps = 20.0f;  // a slider's range in focus steps

    UiFocus() { controls_.reserve(UiPointer::kHitCapacity); }

    // Before the frame's events: the topmost screen's controls from the frame last drawn. While
    // the game is in play (`active` false) nothing is focused.
    void Refresh(const UiPointer& pointer, bool active);

    // The first of these on a hidden focus only shows it.
    void Move(FocusDirection direction);
    void Next(bool backwards);
    // Returns whether a button was clicked.
    bool Press();
    // Clicks the topmost screen's back button; whether it had one.
    bool Back();
    void Show();
    void Hide();

    const Selectable* focused() const { return shown_ ? focused_.Get() : nullptr; }
    static bool IsBackButton(std::string_view name);

private:
    struct Control {
        Ref<Selectable> control;
        Vector2 min{0.0f};  // window pixels, y down
        Vector2 max{0.0f};
        Vector2 middle() const { return (min + max) * 0.5f; }
    };

    void Collect(const UiPointer& pointer);
    void KeepTopmostScreen();
    // Whether the focus was hidden, which this then shows.
    bool ShowIfHidden();
    const Control* Find(const Selectable* control) const;
    Selectable* FirstControl() const;
    Selectable* Nearest(const Control& from, FocusDirection direction) const;

    std::vector<Control> controls_;
    Ref<Selectable> focused_;
    bool shown_ = false;
};

}  // namespace engine
