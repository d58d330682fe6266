#pragma once
// Internal: which pairs of bodies Bullet may pair up. The layer matrix lives in each proxy's
// group (its layer's bit) and mask (the layers it collides with); beyond that, two static
// bodies never pair, nor two bodies of one Rigidbody (a trigger on it and its solid shape).

#include "platform/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

class CollisionFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
            !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
            return false;
        const PhysicsBody* a = PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const PhysicsBody* b = PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b) return true;
        if (a->isStatic() && b->isStatic()) return false;
        return a->rigidbody() != b->rigidbody();
    }
};

}  // namespace engine
