#pragma once
// UiPointer: the window's event system for the interface. It hit-tests the pointer against the
// raycast targets of the frame last drawn (topmost first, honouring an image's alpha hit-test
// threshold), finds the control that handles the hit (the target or the nearest parent with a
// Selectable), and sends it pointer enter and exit, down and up, and a click when the press
// is released over the same button. A press on a slider drags it; a press on an input field
// focuses it for typed text.
//
// Which canvas takes the pointer: a screen (a canvas that is not a HUD and shows an active,
// interactable button — a menu, the pause, fail and clear screens, the store, a popup with
// buttons — or a backdrop over the whole window that takes clicks, as a playing ad) is modal. While one is drawn, the
// topmost screen and the canvases drawn above it alone take the pointer, and they take every press inside the window,
// on their controls or not: nothing below the screen is hovered, pressed or clicked, and no press reaches the game.
// Without a screen (a level's HUD), the topmost raycast target under the pointer takes it, and
// a press where none is goes to the game.

#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/window/UiHit.h"

namespace engine {

class UiPointer {
public:
    static constexpr std::size_t kHitCapacity = 1024;

    UiPointer() { hits_.reserve(kHitCapacity); }

    // Filled by the interface renderer as it draws, in draw order, one canvas after another;
    // FrameDrawn follows once the frame's hits are in, with the window's size.
    std::vector<UiHit>& hits() { return hits_; }
    void FrameDrawn(Vector2 windowSize);
    // A screen was drawn in the last frame: the mouse is a pointer, and its presses are the
    // interface's.
    bool screenUp() const { return screenFrom_ != kNoScreen; }
    const std::vector<UiHit>& hits() const { return hits_; }

    // The pointer in window pixels; hover follows it (enter, exit), a pressed slider slides.
    void Move(Vector2 windowPoint);
    // Returns whether the interface took the press (a control, or a screen): no game click.
    bool Press();
    void Release();
    // The pointer left the interface (the mouse was captured): hover and press end.
    void Leave();

    // Text typed while an input field has the focus; false when no field has it.
    bool Type(std::string_view typed);
    bool EraseLast();
    bool SubmitFocused();
    bool hasFocus() const { return static_cast<bool>(focused_); }

    const Selectable* hovered() const { return hovered_.Get(); }
    const Selectable* pressed() const { return pressed_.Get(); }
    const InputField* focused() const { return focused_.Get(); }

    // The control that takes a press at `point` (window pixels), or null; `blocked` tells
    // whether any target was hit.
    Selectable* HandlerAt(Vector2 point, bool& blocked) const;

private:
    void Hover(Selectable* handler);
    void Drag(Selectable* control) const;

    static constexpr std::size_t kNoScreen = static_cast<std::size_t>(-1);

    std::vector<UiHit> hits_;
    std::size_t screenFrom_ = kNoScreen;  // the first hit of the topmost screen, which hides those before
    Vector2 point_{-1.0f};
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    Ref<InputField> focused_;
    Vector2 pressedMin_{0.0f};
    Vector2 pressedMax_{0.0f};
};

}  // namespace engine
