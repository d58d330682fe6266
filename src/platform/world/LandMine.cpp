/*
 * Trigger overlaps and solid collisions both end in Touched, which detonates only when the other
 * collider's object is on a layer in triggerMask; a null collider is ignored.
 */
#include "platform/world/LandMine.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void LandMine::OnTriggerEnter(Collider& other) { Touched(&other); }

void LandMine::OnCollisionEnter(const Collision& collision) { Touched(collision.collider()); }

void LandMine::Touched(const Collider* other) {
    if (other && LayerMask::Contains(triggerMask, other->gameObject().layer())) Detonate();
}

}  // namespace engine
