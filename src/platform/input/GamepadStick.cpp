/*
 * Turns a raw stick reading into movement, and that movement into look pixels.
 */
#include "platform/input/GamepadStick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FiniteClamp.h"

namespace engine {

Vector2 GamepadStick::Move(Vector2 raw, float deadZone) {
    const float tilt = glm::length(raw);
    if (!std::isfinite(tilt) || tilt <= deadZone || tilt <= 0.0f) return Vector2(0.0f);
    // With a dead zone of 0.2, a tilt of 0.6 gives 0.4 / 0.8 = 0.5.
    const float travel = std::min((tilt - deadZone) / (1.0f - deadZone), 1.0f);
    return raw / tilt * travel;
}

Vector2 GamepadStick::Look(Vector2 raw, const GamepadOptions& options, float seconds) {
    const Vector2 shaped = Move(raw, options.deadZone());
    const float travel = glm::length(shaped);
    const float frame = FiniteClamp(seconds, 0.0f, kMaxLookSeconds, 0.0f);
    // The length of shaped is already travel, so this squares it: half travel turns at quarter
    // speed.
    return shaped * travel * (kLookPixelsPerSecond * options.lookSpeed() * frame);
}

}  // namespace engine
