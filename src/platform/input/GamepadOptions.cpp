/*
 * Stores the controller settings within their ranges; a dead zone of at most 0.5 keeps
 * GamepadStick's divisor, 1 - deadZone, at 0.5 or more.
 */
#include "platform/input/GamepadOptions.h"

#include "platform/core/Engine.h"
#include "platform/core/FiniteClamp.h"

namespace engine {

GamepadOptions& GamepadOptions::Current() { return Engine::Current().System<GamepadOptions>(); }

void GamepadOptions::SetDeadZone(float share) { deadZone_ = FiniteClamp(share, 0.0f, kMaxDeadZone, kDefaultDeadZone); }

void GamepadOptions::SetLookSpeed(float speed) {
    lookSpeed_ = FiniteClamp(speed, kMinLookSpeed, kMaxLookSpeed, kDefaultLookSpeed);
}

}  // namespace engine
