#pragma once
// BleedEffect: the blood overlay on the main camera. `bloodAmount` (0 none, 1 full) fades
// toward the process-wide minimum blood amount, which the player's health sets.

#include "platform/core/Component.h"

namespace engine {

class BleedEffect final : public Component {
public:
    static float minBloodAmount() { return minBloodAmount_; }
    // Clamped to 0..1 (a value that is not a number reads as 0).
    static void SetMinBloodAmount(float amount);

    float bloodAmount = 0.0f;
    float fadeSpeed = 0.5f;  // per second of game time

    void Update() override;

private:
    static inline float minBloodAmount_ = 0.0f;
};

}  // namespace engine
