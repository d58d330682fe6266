#include "platform/input/GamepadOptions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace engine {

GamepadOptions& GamepadOptions::Current() { return Engine::Current().System<GamepadOptions>(); }

void GamepadOptions::SetDeadZone(float share) {
    deadZone_ = std::isfinite(share) ? std::clamp(share, 0.0f, kMaxDeadZone) : kDefaultDeadZone;
}

void GamepadOptions::SetLookSpeed(float speed) {
    lookSpeed_ = std::isfinite(speed) ? std::clamp(speed, kMinLookSpeed, kMaxLookSpeed) : kDefaultLookSpeed;
}

}  // namespace engine
