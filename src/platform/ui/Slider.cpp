/*
 * Every change of value, bounds or rounding ends in Set, which constrains the value, stores it and
 * notifies only if it differs. The bounds' setters pass the current value through again so that it
 * fits the new range.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiOperations.h"

namespace engine {

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    SetValue(value_);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range == 0.0f ? 0.0f : (value_ - minValue_) / range;
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

bool Slider::Slide(float value) {
    if (!IsInteractable()) return false;
    // Announced with the value asked for, before Constrain alters it. The scope lasts until the
    // return, so whatever the value's listeners operate counts as part of this slide.
    const UiOperations::Scope operation(*this, {.kind = UiOperation::Kind::Slide, .value = value, .text = {}});
    SetValue(value);
    return true;
}

float Slider::Constrain(float value) const {
    // Returning the current value makes Set see no change.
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
