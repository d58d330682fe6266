#pragma once
// FiniteClamp: a setting's number made safe to use. A value from outside (a stored profile, a
// control, a driver) may be anything: one outside [low, high] is clamped into it, and one that is
// not a finite number at all becomes `fallback`.

#include <algorithm>
#include <cmath>

namespace engine {

inline float FiniteClamp(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace engine
