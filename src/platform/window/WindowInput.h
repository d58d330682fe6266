#pragma once
// WindowInput: the window's keyboard and mouse fed to the running engine. Keys go to the input
// system as the engine's key codes, which its mapper turns into actions. In a level (a live
// look controller and the game not paused) the mouse is captured and moves the view; elsewhere,
// or while Left Alt is held, it is a free pointer: it hovers and presses the interface through
// the UI pointer, and its left button is also a touch on the touch screen (finger 0). Typed text
// goes to the focused input field, with Backspace and Return editing and submitting it.

#include <SDL.h>

#include "platform/core/MathTypes.h"

namespace engine {

class UiPointer;

class WindowInput {
public:
    WindowInput(SDL_Window* window, UiPointer& pointer) : window_(window), pointer_(pointer) {}

    // Once a frame, before the events: captures or frees the mouse as the game's state asks.
    void UpdateCapture(bool allowCapture);
    void Handle(const SDL_Event& event);
    bool captured() const { return captured_; }

private:
    void Key(const SDL_KeyboardEvent& key, bool down);
    void Button(const SDL_MouseButtonEvent& button, bool down);
    void Motion(const SDL_MouseMotionEvent& motion);
    // A window point in the engine's screen pixels (y up, at the render resolution).
    static Vector2 ScreenPoint(SDL_Window* window, int x, int y);

    SDL_Window* window_;
    UiPointer& pointer_;
    bool captured_ = false;
    bool altHeld_ = false;
    bool touching_ = false;
    bool gameClick_ = false;  // the left button's press went to the game, not the interface
};

}  // namespace engine
