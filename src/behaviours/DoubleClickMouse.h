#pragma once
// DoubleClickMouse: two clicks (mouse releases or finished taps) within timeBetweenClicks show
// a toast on the HUD. One detection runs at a time.

#include "platform/core/Component.h"

class DoubleClickMouse final : public engine::Component {
public:
    float firstClickTime = 0.0f;
    float timeBetweenClicks = 0.2f;
    bool detectionAllowed = true;
    int clickCounter = 0;

    void Start() override;
    void Update() override;

private:
    engine::Routine Detection();
    void Reset();
};
