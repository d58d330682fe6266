/*
 * Circle queries hold no state here: each call looks up the current PhysicsWorld2D and passes its
 * arguments on.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    const std::vector<Collider2D*> found = OverlapCircleAll(point, radius, layerMask);
    // The front is the earliest made only if the full query returns colliders in creation order.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return PhysicsWorld2D::Current().OverlapCircleAll(point, radius, layerMask);
}

}  // namespace engine
