#pragma once
// Spinner: a turntable spun by dragging the pointer sideways; let go, it eases to a slow spin of
// half a degree per frame in the direction of the last drag.

#include "platform/core/Component.h"

class Spinner final : public engine::Component {
public:
    static constexpr float kRestSpin = 0.5f;
    static constexpr float kRestBand = 0.55f;
    static constexpr float kEaseStep = 0.05f;

    float f_lastX = 0.0f;
    float f_difX = 0.5f;
    int i_direction = 1;

    void Update() override;

private:
    void Turn(float degrees) { transform().Rotate(engine::Vector3(0.0f, degrees, 0.0f)); }
};
