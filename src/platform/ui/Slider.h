#pragma once
// A slider whose value stays within minValue and maxValue (whole numbers when wholeNumbers).
// onValueChanged runs only when a change of value, bounds or rounding moves the value.

#include "platform/core/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    ListenerList<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return minValue_; }
    void SetMinValue(float minValue);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // A player's drag to `value`: refused (false) when the slider cannot be operated.
    bool Slide(float value);

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
