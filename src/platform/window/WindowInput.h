#pragma once
// WindowInput: the window's keyboard and mouse fed to the running engine. Keys go to the input
// system as the engine's key codes, which its mapper turns into actions. While the player is in
// play (a live look controller, the game not frozen and no screen with buttons drawn, see
// UiPointer) the mouse is captured and moves the view; elsewhere, or while Left Alt is held, it
// is a free pointer: it hovers and presses the interface through the UI pointer, and its left
// button is also a touch on the touch screen (finger 0). A press a screen takes is no press of
// the game's mouse button and begins no touch, and a button's release goes to the game only when
// its press did, whatever the capture did meanwhile. The mouse is captured in SDL's relative
// mode; where that is refused, the hidden pointer is warped back to the window's centre each
// frame and its motion read from there. Typed text goes to the focused input field, with
// Backspace and Return editing and submitting it.

#include <SDL.h>

#include <array>

#include "platform/core/MathTypes.h"

namespace engine {

class UiPointer;

class WindowInput {
public:
    // Turns SDL's relative mouse mode on or off; 0 when it did (SDL_SetRelativeMouseMode).
    using RelativeMode = int (*)(SDL_bool enabled);

    WindowInput(SDL_Window* window, UiPointer& pointer, RelativeMode relativeMode = SDL_SetRelativeMouseMode)
        : window_(window), pointer_(pointer), relativeMode_(relativeMode) {}

    // Before and after each frame's events: captures or frees the mouse as the game's state
    // asks, and brings a warped pointer back to the centre.
    void UpdateCapture(bool allowCapture);
    void Handle(const SDL_Event& event);
    bool captured() const { return captured_; }
    // The capture warps the pointer, relative mode having been refused.
    bool warping() const { return warping_; }

private:
    void SetCaptured(bool capture);
    // Relative mode, or where it is refused the hidden pointer held in the window and warped.
    void LockPointer();
    void UnlockPointer();
    void Recentre();
    void Key(const SDL_KeyboardEvent& key, bool down);
    void Button(const SDL_MouseButtonEvent& button, bool down);
    // The free pointer's part of a press; returns whether the press is the game's.
    bool PointerPress(const SDL_MouseButtonEvent& button);
    void PointerRelease(const SDL_MouseButtonEvent& button);
    void Motion(const SDL_MouseMotionEvent& motion);
    Vector2 Centre() const;
    // A window point in the engine's screen pixels (y up, at the render resolution).
    static Vector2 ScreenPoint(SDL_Window* window, int x, int y);

    SDL_Window* window_;
    UiPointer& pointer_;
    RelativeMode relativeMode_;
    bool captured_ = false;
    bool warping_ = false;
    bool relativeRefused_ = false;
    Vector2 warpedFrom_{0.0f};  // while warping: where the pointer was last seen, window pixels
    bool altHeld_ = false;
    bool touching_ = false;
    std::array<bool, 3> gamePress_{};  // the left, middle and right buttons' presses went to the game
};

}  // namespace engine
