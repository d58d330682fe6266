#pragma once
// Internal: which pairs of bodies Bullet may pair up. The layer matrix lives in each proxy's
// group (its layer's bit) and mask (the layers it collides with). Beyond that, two solid bodies
// pair only when at least one is dynamic (static and kinematic bodies never push each other nor
// report touching, so their pairs would be work for nothing), and two bodies of one Rigidbody
// (a trigger on it and its solid shape) never pair. A body that turns dynamic is reinserted,
// which pairs it afresh.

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
        if (!a->isDynamic() && !b->isDynamic() && !a->isTrigger() && !b->isTrigger()) return false;
        if (a->isStatic() && b->isStatic()) return false;
        return a->rigidbody() != b->rigidbody();
    }
};

}  // namespace engine
