#pragma once
// Blast: the damage and push of an explosion. Everything on `mask` within `radius` that the
// centre can see takes damage falling linearly from `damage` at the centre to nothing at the
// radius (amounts below 1 are dropped). Each receiver is hit once, by its strongest share: the
// player through "ApplyDamageArray", a soldier through its health, any other Damageable
// directly. Then each body reached is pushed outward with `force` x its mass.

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/world/WorldLayers.h"

namespace engine {

class Transform;

class Blast {
public:
    float damage = 200.0f;
    float radius = 7.0f;
    float force = 15.0f;  // impulse per unit of mass at the centre
    float upwardsModifier = 3.0f;
    int mask = WorldLayers::kBlastMask;
    // Who set it off: the hits name it as their attacker (the blast's source when empty) and
    // count as the player's when `byPlayer` is set, so a grenade kill is credited to the player.
    Ref<Transform> instigator;
    bool byPlayer = false;

    // The blast of `source` (which takes none of it itself) at `centre`.
    void Explode(Vector3 centre, Transform& source) const;
    // The damage at `distance` from the centre.
    float AmountAt(float distance) const;
};

}  // namespace engine
