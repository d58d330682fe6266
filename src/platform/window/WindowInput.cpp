/*
 * Routes SDL's keyboard and mouse events to the input system for the game and to the UI pointer
 * for the interface. Handle passes them on to Key, Button or Motion, and the last two choose their
 * path by captured_, which changes only when UpdateCapture calls SetCaptured. The warping fallback
 * is shared state: LockPointer starts it, Motion measures from warpedFrom_ and Recentre resets
 * that point. touching_ and gamePress_ carry what a press began to its release, so that the
 * release undoes just that.
 */
#include "platform/window/WindowInput.h"

#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Debug.h"
#include "platform/services/Screen.h"
#include "platform/window/UiPointer.h"

namespace engine {

namespace {

constexpr int kTouchFinger = 0;

// Each range is mapped by its offset from the first key, so KeyCode must keep its letters, digits
// 1 to 9 and function keys consecutive: SDL_SCANCODE_C is 2 past A and gives KeyCode::A + 2.
// Scancodes name physical positions, so the keyboard layout plays no part.
KeyCode KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        // SDL numbers 0 after 9, so it falls outside the digit range above.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        default:
            return KeyCode::None;
    }
}

// None for the side buttons also guards Button, which indexes its three-entry array by the button
// number after this check.
KeyCode MouseKeyOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::Mouse2;
        default:
            return KeyCode::None;
    }
}

// A level is being played: the view turns with the mouse.
bool LevelInPlay() {
    const LookController* look = LookController::Instance.Get();
    return look != nullptr && look->isActiveAndEnabled() && Time::timeScale() > 0.0f;
}

}  // namespace

// Flips y, since SDL counts down from the top, then scales from window to render size. With an
// 800x600 window and a 1600x1200 screen, (100, 150) becomes (100, 450) and then (200, 900). The
// floor of 1 avoids dividing by zero.
Vector2 WindowInput::ScreenPoint(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    const Vector2 scale(static_cast<float>(Screen::width()) / static_cast<float>(std::max(width, 1)),
                        static_cast<float>(Screen::height()) / static_cast<float>(std::max(height, 1)));
    return Vector2(static_cast<float>(x), static_cast<float>(height - y)) * scale;
}

// Integer halves keep the centre on a whole pixel (a width of 801 gives 400), so Recentre's exact
// comparison with a position from a motion event can succeed.
Vector2 WindowInput::Centre() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return Vector2(static_cast<float>(width / 2), static_cast<float>(height / 2));
}

void WindowInput::UpdateCapture(bool allowCapture) {
    const bool capture = allowCapture && LevelInPlay() && !altHeld_ && !pointer_.screenUp();
    if (capture != captured_) SetCaptured(capture);
    // Comes after the capture change, so a fallback that has just started is centred in this same
    // call.
    if (warping_) Recentre();
}

void WindowInput::SetCaptured(bool capture) {
    captured_ = capture;
    if (!capture) {
        UnlockPointer();
        return;
    }
    pointer_.Leave();
    // Must end here: once captured, Button skips PointerRelease, so the coming release would leave
    // the finger down.
    if (touching_) InputSystem::Current().touchScreen().End(kTouchFinger);
    touching_ = false;
    LockPointer();
}

void WindowInput::LockPointer() {
    // A refusal is remembered for this object's lifetime: relative mode is not tried again, and
    // the warning is logged once.
    if (!relativeRefused_ && relativeMode_(SDL_TRUE) == 0) return;
    if (!relativeRefused_) {
        Debug::LogWarning("Window: relative mouse mode refused ({}); the pointer is warped to the window's centre",
                          SDL_GetError());
    }
    relativeRefused_ = true;
    warping_ = true;
    SDL_SetWindowGrab(window_, SDL_TRUE);
    SDL_ShowCursor(SDL_DISABLE);
    warpedFrom_ = Vector2(-1.0f);  // so that the pointer is warped to the centre at once
}

void WindowInput::UnlockPointer() {
    // warping_ tells which kind of lock is in force, so it is cleared only after the matching one
    // is undone.
    if (warping_) {
        SDL_SetWindowGrab(window_, SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    } else {
        relativeMode_(SDL_FALSE);
    }
    warping_ = false;
}

void WindowInput::Recentre() {
    const Vector2 centre = Centre();
    if (warpedFrom_ == centre) return;
    SDL_WarpMouseInWindow(window_, static_cast<int>(centre.x), static_cast<int>(centre.y));
    // The motion event caused by the warp reports the centre itself, so Motion sees a distance of
    // zero and the view does not swing back.
    warpedFrom_ = centre;
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            pointer_.Type(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Button(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            Motion(event.motion);
            break;
        case SDL_MOUSEWHEEL:
            InputSystem::Current().Scroll(
                Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
            break;
        default:
            break;
    }
}

void WindowInput::Key(const SDL_KeyboardEvent& key, bool down) {
    // Tracked ahead of the early returns, so a focused input field cannot leave Alt stuck as held.
    if (key.keysym.scancode == SDL_SCANCODE_LALT) altHeld_ = down;
    if (key.repeat != 0) return;
    // Just presses are kept from the game. Releases pass through, so a key already held when the
    // field took focus is still let go.
    if (pointer_.hasFocus() && down) {
        // An input field takes the keyboard: its editing keys, and no game keys meanwhile.
        if (key.keysym.scancode == SDL_SCANCODE_BACKSPACE) pointer_.EraseLast();
        if (key.keysym.scancode == SDL_SCANCODE_RETURN) pointer_.SubmitFocused();
        return;
    }
    const KeyCode code = KeyOf(key.keysym.scancode);
    if (code == KeyCode::None) return;
    InputSystem& input = InputSystem::Current();
    if (down) {
        input.PressKey(code);
    } else {
        input.ReleaseKey(code);
    }
}

void WindowInput::Button(const SDL_MouseButtonEvent& button, bool down) {
    const KeyCode code = MouseKeyOf(button.button);
    if (code == KeyCode::None) return;
    InputSystem& input = InputSystem::Current();
    // SDL numbers left, middle and right as 1, 2 and 3, giving indices 0, 1 and 2.
    bool& toGame = gamePress_[static_cast<std::size_t>(button.button - SDL_BUTTON_LEFT)];
    if (down) {
        // While captured, PointerPress is not called at all, so the press neither reaches the
        // interface nor begins a touch.
        toGame = captured_ || PointerPress(button);
        if (toGame) input.PressKey(code);
        return;
    }
    if (!captured_) PointerRelease(button);
    if (toGame) input.ReleaseKey(code);
    toGame = false;
}

bool WindowInput::PointerPress(const SDL_MouseButtonEvent& button) {
    // The pointer is moved first, so the press acts where the button went down and not at the last
    // motion event.
    pointer_.Move(Vector2(static_cast<float>(button.x), static_cast<float>(button.y)));
    const bool screen = pointer_.screenUp();
    if (button.button != SDL_BUTTON_LEFT) return !screen;
    // A press the interface takes is no press of the game's mouse button.
    const bool taken = pointer_.Press();
    // Depends on the screen and not on `taken`: with no screen up, a press the interface took
    // still begins a touch.
    if (!screen && !touching_) {
        InputSystem::Current().touchScreen().Begin(kTouchFinger, ScreenPoint(window_, button.x, button.y));
        touching_ = true;
    }
    return !taken;
}

void WindowInput::PointerRelease(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    if (touching_) InputSystem::Current().touchScreen().End(kTouchFinger);
    touching_ = false;
    pointer_.Move(Vector2(static_cast<float>(button.x), static_cast<float>(button.y)));
    pointer_.Release();
}

void WindowInput::Motion(const SDL_MouseMotionEvent& motion) {
    InputSystem& input = InputSystem::Current();
    if (captured_) {
        // Relative motion, y up: moving the mouse away from you looks up. A warped pointer moved
        // by the distance from where it was last seen (the centre it was warped to, at first).
        Vector2 moved(static_cast<float>(motion.xrel), static_cast<float>(motion.yrel));
        if (warping_) {
            const Vector2 at(static_cast<float>(motion.x), static_cast<float>(motion.y));
            // With the centre at (400, 300), a pointer seen at (410, 295) has moved (10, -5), and
            // the input system gets (10, 5). Storing `at` makes the next event in the same frame
            // count from there.
            moved = at - warpedFrom_;
            warpedFrom_ = at;
        }
        input.MoveMouseBy(Vector2(moved.x, -moved.y));
        return;
    }
    pointer_.Move(Vector2(static_cast<float>(motion.x), static_cast<float>(motion.y)));
    const Vector2 point = ScreenPoint(window_, motion.x, motion.y);
    if (touching_) input.touchScreen().Move(kTouchFinger, point);
    // The free pointer over a level would turn the view through the mouse delta.
    if (LookController::Instance.Get() == nullptr) input.SetMousePosition(point);
}

}  // namespace engine
