#pragma once
// FallingFruit: fruit hanging in a tree; a hit that takes its last hit points drops it: it
// leaves its branch and its body falls under gravity.

#include "platform/core/Component.h"
#include "platform/world/Damageable.h"

namespace engine {

class FallingFruit final : public Component, public Damageable {
public:
    float hitPoints = 1.0f;
    bool falling = false;

    void TakeDamage(const DamageHit& hit) override;
    void Fall();
};

}  // namespace engine
