/*
 * Forwards static calls to the running engine's PhysicsWorld, looked up afresh on each call, so no
 * state is kept here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // The world normalises direction, so its length does not scale maxDistance: (0, 0, 5) with 10
    // reaches 10 units, not 50.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // A negative or NaN radius yields an empty list.
    return PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Out-of-range layers read as not ignored, without the error that setting them logs.
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SetQueriesHitTriggers(bool hitTriggers) { PhysicsWorld::Current().SetQueriesHitTriggers(hitTriggers); }

}  // namespace engine
