#pragma once
// The first-person framework's input mapper: this frame's actions, whether the keyboard and
// mouse (see the bindings in InputSystem) or the on-screen controls drive them. "Press" flags
// are true in the frame the action starts, "Hold" flags while it lasts.

#include "platform/input/InputSystem.h"

namespace engine {

class InputMapper {
public:
    static bool Hold(InputAction action) { return InputSystem::Current().action(action).held(); }
    static bool Press(InputAction action) { return InputSystem::Current().action(action).down(); }
    static bool Release(InputAction action) { return InputSystem::Current().action(action).up(); }

    static bool fireHold() { return Hold(InputAction::Fire); }
    static bool firePress() { return Press(InputAction::Fire); }
    static bool zoomHold() { return Hold(InputAction::Zoom); }
    static bool zoomPress() { return Press(InputAction::Zoom); }
    static bool useHold() { return Hold(InputAction::Use); }
    static bool usePress() { return Press(InputAction::Use); }
    static bool reloadPress() { return Press(InputAction::Reload); }
    static bool menuPress() { return Press(InputAction::Menu); }
    static bool pausePress() { return Press(InputAction::Pause); }
    static bool bulletTimePress() { return Press(InputAction::BulletTime); }
    static bool grenadePress() { return Press(InputAction::Grenade); }
    static bool jumpPress() { return Press(InputAction::Jump); }
    static bool crouchHold() { return Hold(InputAction::Crouch); }
    static bool sprintHold() { return Hold(InputAction::Sprint); }
    static bool proneHold() { return Hold(InputAction::Prone); }
    // The weapon slot asked for this frame (an on-screen selection or a digit key), or -1.
    static int selectWeapon() { return InputSystem::Current().weaponSlot(); }
    // Movement: x strafes right, y walks forward, each -1 to 1.
    static float moveX() { return InputSystem::Current().move().x; }
    static float moveY() { return InputSystem::Current().move().y; }
    // Look: this frame's pointer and look-pad movement in pixels.
    static float lookX() { return InputSystem::Current().look().x; }
    static float lookY() { return InputSystem::Current().look().y; }
};

}  // namespace engine
