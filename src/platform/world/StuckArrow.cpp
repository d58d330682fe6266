/*
 * Switches an arrow between riding on a target and falling free, with SetFree keeping the flag,
 * body and collider in step for both.
 */
#include "platform/world/StuckArrow.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void StuckArrow::StickTo(Transform& target) {
    transform().SetParent(&target);
    SetFree(false);
}

void StuckArrow::Release() {
    transform().SetParent(nullptr);
    gameObject().SetTag("Usable");
    SetFree(true);
}

void StuckArrow::SetFree(bool free) {
    falling = free;
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetIsKinematic(!free);
        // Wakes the body so it starts to fall instead of resting asleep in mid-air.
        if (free) body->WakeUp();
    }
    if (auto* collider = GetComponent<Collider>()) collider->SetIsTrigger(!free);
}

}  // namespace engine
