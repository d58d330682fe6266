#pragma once
// Anything a weapon or an explosion can damage: hit zones, soldiers' health, damageable props.
// A weapon finds it from the collider it struck (GetComponentInParent<Damageable>()).

#include "platform/world/DamageHit.h"

namespace engine {

class Damageable {
public:
    virtual ~Damageable() = default;
    virtual void TakeDamage(const DamageHit& hit) = 0;
};

}  // namespace engine
