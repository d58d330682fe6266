#pragma once
// Movement: a walking prop driven by its animation's events: "Move" starts a stride, "StopMove"
// ends it; every eighth stop it turns back.

#include "platform/core/Component.h"

class Movement final : public engine::Component {
public:
    static constexpr float kSpeed = 10.0f;
    static constexpr int kStompsPerLeg = 8;

    bool move = false;
    int stomps = 0;
    int direction = 1;

    void Move() { move = true; }
    void StopMove();
    bool OnMessage(std::string_view name, const std::any& argument) override;
    void Update() override;
};
