#pragma once
// Rotate: turns its object about the vertical axis at 100 degrees per second of game time.

#include "platform/core/Component.h"

class Rotate final : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    engine::Vector3 angle{0.0f};

    void Start() override;
    void Update() override;
};
