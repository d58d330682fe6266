#pragma once
// Rotate_Move: turns and moves its object at constant rates, in world space or along its own
// axes. Along its own axes the Z turn rate counts in hundreds of degrees per second.

#include "platform/core/Component.h"

class Rotate_Move final : public engine::Component {
public:
    static constexpr float kOwnAxisZScale = 100.0f;

    float TurnX = 0.0f;
    float TurnY = 0.0f;
    float TurnZ = 0.0f;
    float MoveX = 0.0f;
    float MoveY = 0.0f;
    float MoveZ = 0.0f;
    bool World = false;

    void Update() override;
};
