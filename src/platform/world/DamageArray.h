#pragma once
// The argument of the "ApplyDamageArray" message by which soldiers, hazards and explosives
// damage the player: damage, attacker (may be empty) and whether it was a melee attack.

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

struct DamageArray {
    float damage = 0.0f;
    Ref<Transform> attacker;
    bool isMeleeAttack = false;
};

inline constexpr const char* kApplyDamageArrayMessage = "ApplyDamageArray";

}  // namespace engine
