#pragma once
// A game controller for the window tests: one of SDL's virtual joysticks, laid out as a game
// controller, plugged in while it lives (or until Unplug). The window sees it plugged in, its
// buttons and its axes as it would a real pad's.

#include <SDL.h>

namespace test {

class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void Set(SDL_GameControllerButton button, bool down);
    // `tilt` -1 to 1 (a trigger 0 to 1); for the sticks' y, -1 is up (SDL's way).
    void Set(SDL_GameControllerAxis axis, float tilt);
    void Unplug();

private:
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace test
