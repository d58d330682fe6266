#pragma once
// Explosion: a blast in a flat scene. Explode() leaves `particles` under the object and pushes
// every 2D body within 5 units straight away from it, by `force` x clamp(1 / distance, 0, 1).

#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Explosion final : public engine::Component {
public:
    static constexpr float kReach = 5.0f;

    float force = 10.0f;
    engine::Template particles;  // cloned under the object, when set

    void Explode();
};
