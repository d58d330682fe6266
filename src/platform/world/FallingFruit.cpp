/*
 * Turns hanging fruit into a falling physics body once its hit points run out.
 */
#include "platform/world/FallingFruit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void FallingFruit::TakeDamage(const DamageHit& hit) {
    if (falling) return;
    hitPoints -= hit.damage;
    if (hitPoints <= 0.0f) Fall();
}

void FallingFruit::Fall() {
    if (falling) return;
    falling = true;
    transform().SetParent(nullptr);
    auto* body = GetComponent<Rigidbody>();
    // Fruit without a body gets one here; fruit that hung as a kinematic body is released below.
    if (!body) body = gameObject().AddComponent<Rigidbody>();
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->WakeUp();
}

}  // namespace engine
