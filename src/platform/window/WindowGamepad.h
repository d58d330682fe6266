#pragma once
// WindowGamepad: a game controller fed to the running engine through SDL's game controller API.
// One pad plays at a time: the first plugged in, and when it goes away the next one still
// plugged in; a pad that goes away releases everything it held. In play its left stick moves
// and its right stick looks (with the pad options' dead zone and look speed, through the look
// input that the sensitivity and inversion apply to), its triggers fire and aim and its buttons
// are the game's actions (the table in the source). Over a screen with buttons the d-pad and the
// left stick move the interface's focus, A presses the focused button and B goes back; those
// buttons then reach the game only as releases. Start is the pause key everywhere.

#include <SDL.h>

#include "platform/core/MathTypes.h"
#include "platform/input/InputAction.h"

namespace engine {

class UiFocus;

class WindowGamepad {
public:
    explicit WindowGamepad(UiFocus& focus);
    ~WindowGamepad();
    WindowGamepad(const WindowGamepad&) = delete;
    WindowGamepad& operator=(const WindowGamepad&) = delete;

    // `inPlay`: the game is being played (else a screen with buttons is up).
    void Handle(const SDL_Event& event, bool inPlay);
    // Once a frame, after the events: the sticks and triggers.
    void Update(bool inPlay);
    bool connected() const { return pad_ != nullptr; }

private:
    void Open(int deviceIndex);
    void Close();
    void OpenFirst();
    void Button(const SDL_ControllerButtonEvent& button, bool down, bool inPlay);
    void Trigger(SDL_GameControllerAxis axis, InputAction action, bool& held) const;
    Vector2 Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;
    void NavigateByStick(Vector2 stick, float seconds);

    UiFocus& focus_;
    bool available_ = false;  // the game controller subsystem started
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
    bool fireHeld_ = false;
    bool zoomHeld_ = false;
    int stickDirection_ = -1;  // the direction the left stick points over a screen, or -1
    float stickRepeatIn_ = 0.0f;
};

}  // namespace engine
