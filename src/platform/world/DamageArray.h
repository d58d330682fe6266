#pragma once
// The argument of the "ApplyDamageArray" message by which soldiers, hazards and explosives
// damage the player: damage, attacker (may be empty) and whether it was a melee attack. The
// message carries a pointer to the sender's array (a message is handled before it returns), so
// that a hit allocates nothing.

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <any>

namespace engine {

struct DamageArray {
    float damage = 0.0f;
    Ref<Transform> attacker;
    bool isMeleeAttack = false;
};

inline constexpr const char* kApplyDamageArrayMessage = "ApplyDamageArray";

// The array a message carries; null when it carries none.
inline const DamageArray* DamageArrayOf(const std::any& argument) {
    const auto* carried = std::any_cast<const DamageArray*>(&argument);
    return carried ? *carried : nullptr;
}

}  // namespace engine
