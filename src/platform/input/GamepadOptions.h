#pragma once
// GamepadOptions: the player's settings for a game controller, which the pad's driver reads each
// frame: the share of each stick's travel that counts as rest, and how fast the look stick turns
// the view (beside the look sensitivity and inversion every look shares).

#include "platform/core/EngineSystem.h"

namespace engine {

class GamepadOptions final : public EngineSystem {
public:
    static constexpr float kDefaultDeadZone = 0.2f;
    static constexpr float kMaxDeadZone = 0.5f;
    static constexpr float kDefaultLookSpeed = 1.0f;
    static constexpr float kMinLookSpeed = 0.25f;
    static constexpr float kMaxLookSpeed = 3.0f;

    // The running engine's options (created on first use).
    static GamepadOptions& Current();

    float deadZone() const { return deadZone_; }
    float lookSpeed() const { return lookSpeed_; }
    // Clamped to their ranges; a value that is not a number keeps the default.
    void SetDeadZone(float share);
    void SetLookSpeed(float speed);

private:
    float deadZone_ = kDefaultDeadZone;
    float lookSpeed_ = kDefaultLookSpeed;
};

}  // namespace engine
