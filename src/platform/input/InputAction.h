#pragma once
// The actions the first-person input mapper reports, whether a key, a mouse button or an
// on-screen control drives them.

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
    Count
};

inline constexpr int kInputActionCount = static_cast<int>(InputAction::Count);

}  // namespace engine
