#pragma once
// TacticalHitBox: a body-part collider of a tactical character. Damage on it, scaled by its
// multiplier, goes to the character's TacticalHealth (on this object or above it).

#include "platform/core/Component.h"
#include "platform/world/Damageable.h"

namespace engine {

class TacticalHitBox final : public Component, public Damageable {
public:
    float damageMultiplier = 1.0f;

    void ApplyDamage(float amount);
    void TakeDamage(const DamageHit& hit) override { ApplyDamage(hit.damage); }
};

}  // namespace engine
