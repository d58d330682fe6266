#pragma once
// GamepadStick: how a game controller's stick reads. A radial dead zone (the options' share of
// the travel counts as rest) and the rest of the travel rescaled to 0..1, so a stick just past
// the dead zone starts from nothing. The look stick then follows a curve, fine near the middle
// and fast at full tilt, and turns at a steady rate whatever the frame rate.

#include "platform/core/MathTypes.h"
#include "platform/input/GamepadOptions.h"

namespace engine {

class GamepadStick {
public:
    // The look stick at full tilt and look speed 1 moves the view as this much mouse movement does.
    static constexpr float kLookPixelsPerSecond = 600.0f;
    // A frame's look is counted for at most this long, so a slow frame (a scene load) is no jump.
    static constexpr float kMaxLookSeconds = 0.1f;

    // `raw` is the stick, each axis -1 to 1 (x right, y up): its direction, with a length of
    // 0 inside the dead zone to 1 at full tilt.
    static Vector2 Move(Vector2 raw, float deadZone);
    // The look movement in mouse pixels for a frame of `seconds`.
    static Vector2 Look(Vector2 raw, const GamepadOptions& options, float seconds);
};

}  // namespace engine
