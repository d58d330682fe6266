#pragma once
// Internal: which pairs of bodies Bullet may pair up. The layer matrix lives in each proxy's
// group (its layer's bit) and mask (the layers it collides with). Beyond the matrix:
// - Two bodies that stand still (static, or frozen out of the simulation) never pair, not even
//   with a trigger among them.
// - Two solid bodies pair only when one of them is dynamic. Static, frozen and kinematic bodies
//   never push each other nor report touching, so their pairs would be work for nothing: a
//   kinematic body passes through a frozen one as through scenery.
// - The bodies of one Rigidbody (a trigger on it and its solid shape), and those of two
//   Rigidbodies told to ignore each other, never pair.
// A body that turns dynamic or freezes is reinserted, which pairs it afresh.

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

class CollisionFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
            !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
            return false;
        const PhysicsBody* a = PhysicsBody::Of(proxy0);
        const PhysicsBody* b = PhysicsBody::Of(proxy1);
        if (!a || !b) return true;
        if (a->standsStill() && b->standsStill()) return false;
        const bool pushes = a->isDynamic() || b->isDynamic();
        if (!pushes && !a->isTrigger() && !b->isTrigger()) return false;
        const Rigidbody* bodyA = a->rigidbody();
        const Rigidbody* bodyB = b->rigidbody();
        return bodyA != bodyB && !(bodyA && bodyB && bodyA->IgnoresCollisionWith(*bodyB));
    }
};

}  // namespace engine
