#pragma once
// One hit delivered by a weapon, a melee swing or an explosion to whatever it struck.

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

struct DamageHit {
    float damage = 0.0f;
    Vector3 direction{0.0f};         // the way the hit travelled
    Vector3 attackerPosition{0.0f};  // where it came from
    Ref<Transform> attacker;         // may be empty (a fall, a hazard)
    bool byPlayer = false;
    bool byExplosion = false;
};

}  // namespace engine
