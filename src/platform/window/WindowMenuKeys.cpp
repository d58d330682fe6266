/*
 * Turns keyboard events into moves and presses of the interface's focus, and hides that focus when
 * the mouse is used. BeginFrame must run before the frame's events, because Handle relies on the
 * screen state and settling count it leaves.
 */
#include "platform/window/WindowMenuKeys.h"

#include "platform/framework/LookController.h"
#include "platform/window/UiFocus.h"
#include "platform/window/UiPointer.h"

namespace engine {

void WindowMenuKeys::BeginFrame(bool onScreen) {
    if (onScreen && !onScreen_) {
        // Set to 3 as the screen appears, then 2 and 1: motion is ignored for three frames and
        // hides the focus from the fourth.
        settlingFrames_ = kSettlingFrames;
    } else if (settlingFrames_ > 0) {
        --settlingFrames_;
    }
    onScreen_ = onScreen;
}

void WindowMenuKeys::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (settlingFrames_ == 0) focus_.Hide();
            break;
        case SDL_MOUSEBUTTONDOWN:
            focus_.Hide();
            break;
        case SDL_KEYDOWN:
            if (onScreen_ && !pointer_.hasFocus()) Key(event.key);
            break;
        default:
            break;
    }
}

void WindowMenuKeys::Key(const SDL_KeyboardEvent& key) {
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_UP:
            focus_.Move(FocusDirection::Up);
            break;
        case SDL_SCANCODE_DOWN:
            focus_.Move(FocusDirection::Down);
            break;
        case SDL_SCANCODE_LEFT:
            focus_.Move(FocusDirection::Left);
            break;
        case SDL_SCANCODE_RIGHT:
            focus_.Move(FocusDirection::Right);
            break;
        case SDL_SCANCODE_TAB:
            focus_.Next((key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // Held arrows and Tab repeat, but a held Return must not press again on whatever gets
            // the focus next.
            if (key.repeat == 0) focus_.Press();
            break;
        case SDL_SCANCODE_ESCAPE:
            if (key.repeat == 0 && LookController::Instance.Get() == nullptr) focus_.Back();
            break;
        default:
            break;
    }
}

}  // namespace engine
