#pragma once
// The actions the first-person input mapper reports, whether a key, a mouse button, a pad or an
// on-screen control drives them. The last ones are the HUD's own buttons and the four walking
// directions, so that every key the player uses can be bound again.

namespace engine {

enum class InputAction {
    Fire,
    Zoom,
    Use,
    Reload,
    Menu,
    Pause,
    BulletTime,
    Grenade,
    Jump,
    Crouch,
    Sprint,
    Prone,
    PauseScreen,  // the HUD's pause button
    Medkit,       // the HUD's medkit button
    WeaponWheel,  // the HUD's weapon wheel
    AutoShoot,    // the HUD's auto-shoot switch
    MoveForward,
    MoveBack,
    StrafeLeft,
    StrafeRight,
    Count
};

inline constexpr int kInputActionCount = static_cast<int>(InputAction::Count);

}  // namespace engine
