#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::set_minValue(float minValue) {
    minValue_ = minValue;
    set_value(value_);
}

void Slider::set_maxValue(float maxValue) {
    maxValue_ = maxValue;
    set_value(value_);
}

void Slider::set_wholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    set_value(value_);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range == 0.0f ? 0.0f : (value_ - minValue_) / range;
}

void Slider::set_normalizedValue(float fraction) { set_value(minValue_ + (maxValue_ - minValue_) * fraction); }

bool Slider::Slide(float value) {
    if (!IsInteractable()) return false;
    set_value(value);
    return true;
}

float Slider::Constrain(float value) const {
    if (std::isnan(value)) return value_;
    // Reversed bounds still bound: the slider then runs from max to min.
    const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    if (constrained == value_) return;
    value_ = constrained;
    if (notify) onValueChanged.Invoke(value_);
}

}  // namespace engine
