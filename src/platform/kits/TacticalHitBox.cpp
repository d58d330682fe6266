/*
 * Scales damage by the part's multiplier before handing it to the health: 20 at a multiplier of 2
 * costs 40 hit points. With no health found, the hit is logged and dropped.
 */
#include "platform/kits/TacticalHitBox.h"

#include "platform/core/GameObject.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/log/Debug.h"

namespace engine {

void TacticalHitBox::ApplyDamage(float amount) {
    TacticalHealth* health = GetComponentInParent<TacticalHealth>();
    if (!health) {
        Debug::Log("TacticalHitBox '{}' has no TacticalHealth above it; the hit is lost", gameObject().name());
        return;
    }
    health->ApplyDamage(amount * damageMultiplier);
}

}  // namespace engine
