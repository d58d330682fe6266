#pragma once
// Internal: one Bullet collision object and the compound shape of the colliders it carries
// (or the lone collider's own shape, when it sits at the body's origin).
// A Rigidbody's body carries its solid colliders; a static or trigger collider is a body of its
// own. Each child shape points back at its Collider.

#include "platform/physics/Bounds.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class PhysicsBody {
public:
    // The body of `rigidbody` when given and not a trigger's; otherwise a collider's own body
    // (static, or following a Rigidbody when it is a trigger on one).
    PhysicsBody(Transform& owner, Rigidbody* rigidbody, bool trigger);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    static PhysicsBody* Of(const btCollisionObject* object) {
        return static_cast<PhysicsBody*>(object->getUserPointer());
    }
    static PhysicsBody* Of(const btBroadphaseProxy* proxy) {
        return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    Transform& owner() const { return *owner_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    btCollisionObject& object() const { return *object_; }
    btRigidBody* rigid() const { return btRigidBody::upcast(object_.get()); }
    bool isStatic() const { return rigidbody_ == nullptr; }
    bool isFrozen() const;
    // Static, or frozen out of the simulation.
    bool standsStill() const { return isStatic() || isFrozen(); }
    // Pushed by contacts: a solid body that is neither static nor kinematic.
    bool isDynamic() const {
        const btRigidBody* body = rigid();
        return body && !body->isStaticOrKinematicObject();
    }
    bool isTrigger() const { return (object_->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0; }
    int ownerLayer() const;
    int filterLayer = -1;  // the layer its broadphase filter was made for

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::vector<Collider*> colliders() const;
    // The collider a contact or ray hit reports by child index: the compound's child `index`
    // (null when out of range), or the lone collider of a body whose shape it is.
    Collider* ColliderAt(int index) const;
    // Whether its collision shape was replaced since the last call (its pairs are stale).
    bool TakeShapeChange() { return std::exchange(shapeChanged_, false); }
    Bounds BoundsOf(const Collider& collider) const;
    // Visits each collider with its shape and the shape's pose in the world.
    template <typename Visit>
    void ForEachShape(const Visit& visit) const {
        const btTransform& pose = object_->getWorldTransform();
        if (object_->getCollisionShape() != compound_.get()) {
            visit(*children_.front().collider, *children_.front().shape, pose);
            return;
        }
        for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
            visit(*ColliderAt(i), *compound_->getChildShape(i), pose * compound_->getChildTransform(i));
        }
    }

    // Mass, kind, gravity, damping and rotation lock from the Rigidbody's settings.
    void ApplySettings(Vector3 worldGravity);
    // Before a step: takes in a Transform moved from code, a pending MovePosition, or a scale
    // change. Returns whether a static body moved (its bounds need refreshing).
    bool PullPose();
    // After a step: a dynamic body that moved, or a kinematic one that swept, writes its pose
    // to its Transform.
    void PushPose();
    void Place(Vector3 position, Quaternion rotation);
    // The body's velocity at a world point, as it was before the last step.
    Vector3 VelocityAt(Vector3 point) const;
    // In the last step: a dynamic body went faster than it may sleep at (before or after the
    // step).
    bool isMoving() const;
    // After a step: adds the step to the time a body that freezes at rest has been moving, and
    // tells whether it has come to rest.
    bool Settle(float fixedDeltaTime);

private:
    struct Child {
        Collider* collider;
        std::unique_ptr<btCollisionShape> shape;
        Vector3 scale;
    };

    btTransform LocalPoseOf(const Collider& collider) const;
    bool SitsAtOrigin(const Collider& collider) const;
    void ChooseShape();
    void RebuildScaledChildren();

    Transform* owner_;
    Rigidbody* rigidbody_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Child> children_;
    std::unique_ptr<btCollisionObject> object_;
    Vector3 cachedPosition_{0.0f};
    Quaternion cachedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    btVector3 linearBeforeStep_{0, 0, 0};
    btVector3 angularBeforeStep_{0, 0, 0};
    bool swept_ = false;
    bool shapeChanged_ = false;
    float restlessSeconds_ = 0.0f;  // moving since it was last put in motion
    float crawlingSeconds_ = 0.0f;  // of which the last, uninterrupted, slower than a crawl
};

}  // namespace engine
