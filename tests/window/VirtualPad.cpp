/*
 * Attaches a virtual SDL joystick and holds it open, so that state set on it comes back through
 * SDL as device input.
 */
#include "window/VirtualPad.h"

#include <cmath>

namespace test {

VirtualPad::VirtualPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "virtual pad";
    // The virtual display's window need not have the focus for the pad to reach it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    // A failed attach or open leaves null, which plugged() reports.
    joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
}

void VirtualPad::Set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Set(SDL_GameControllerAxis axis, float tilt) {
    // A tilt of 0.5 becomes 16384; beyond -1 to 1 the value would not fit Sint16.
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(std::lround(tilt * 32767.0f)));
}

void VirtualPad::Unplug() {
    if (joystick_ == nullptr) return;
    // The id must be read before the close ends the handle's life; device indices can shift, so
    // the loop finds the pad by id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
}

}  // namespace test
