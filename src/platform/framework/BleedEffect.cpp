/*
 * Lowers the blood amount linearly to a shared floor.
 */
#include "platform/framework/BleedEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

void BleedEffect::SetMinBloodAmount(float amount) {
    // NaN is caught first because std::clamp would let it through.
    minBloodAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void BleedEffect::Update() { bloodAmount = std::max(minBloodAmount_, bloodAmount - fadeSpeed * Time::deltaTime()); }

}  // namespace engine
