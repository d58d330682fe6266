#include "platform/physics/PhysicsBody.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

constexpr float kBoxMargin = 0.04f;
constexpr float kMinimumExtent = 1e-4f;

// A body that freezes at rest does so once no point of it has moved faster than a crawl for a
// while, and at the latest after the longest wait (a head rolling on). The crawl lasts longer
// than the top of a throw; a soldier falls to the ground in about 0.6 s.
constexpr float kLongestWaitSeconds = 2.5f;
constexpr float kCrawlSpeed = 0.75f;  // metres per second
constexpr float kCrawlSeconds = 0.3f;

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Vector3 scale) {
    scale = glm::abs(scale);
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = glm::max(glm::abs(shape.size) * scale * 0.5f, Vector3(kMinimumExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(
                std::max(shape.radius * std::max({scale.x, scale.y, scale.z}), kMinimumExtent));
        case ColliderShape::Kind::Capsule: {
            const float radius = std::max(shape.radius * std::max(scale.x, scale.z), kMinimumExtent);
            const float height = shape.height * scale.y;
            return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
        }
    }
    return nullptr;
}

std::unique_ptr<btCollisionObject> MakeObject(btCompoundShape& shape, Rigidbody* rigidbody, bool trigger) {
    if (rigidbody && !trigger) {
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody->mass(), nullptr, &shape);
        return std::make_unique<btRigidBody>(info);
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    int flags = rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Static objects rest; the world moves them itself when their Transforms move.
    object->forceActivationState(rigidbody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    return object;
}

// Bullet scales velocity by (1 - damping) per second; this keeps a drag d near 1 / (1 + d dt).
btScalar DampingOf(float drag) { return std::max(drag, 0.0f) / (1.0f + std::max(drag, 0.0f)); }

}  // namespace

PhysicsBody::PhysicsBody(Transform& owner, Rigidbody* rigidbody, bool trigger)
    : owner_(&owner), rigidbody_(rigidbody), compound_(std::make_unique<btCompoundShape>()) {
    object_ = MakeObject(*compound_, rigidbody, trigger);
    object_->setUserPointer(this);
    Place(owner.position(), owner.rotation());
}

PhysicsBody::~PhysicsBody() = default;

bool PhysicsBody::isFrozen() const { return rigidbody_ && rigidbody_->isFrozen(); }

int PhysicsBody::ownerLayer() const { return owner_->gameObject().layer(); }

btTransform PhysicsBody::LocalPoseOf(const Collider& collider) const {
    const Transform& transform = collider.transform();
    if (SitsAtOrigin(collider)) return btTransform::getIdentity();
    const Quaternion toLocal = glm::inverse(owner_->rotation());
    const Vector3 center = toLocal * (transform.TransformPoint(collider.center()) - owner_->position());
    return btTransform(ToBt(toLocal * transform.rotation()), ToBt(center));
}

void PhysicsBody::Add(Collider& collider) {
    const Vector3 scale = collider.transform().lossyScale();
    Child child{&collider, MakeShape(collider.shape(), scale), scale};
    child.shape->setUserPointer(&collider);
    compound_->addChildShape(LocalPoseOf(collider), child.shape.get());
    children_.push_back(std::move(child));
    ChooseShape();
}

void PhysicsBody::Remove(Collider& collider) {
    for (int i = compound_->getNumChildShapes() - 1; i >= 0; --i) {
        if (static_cast<Collider*>(compound_->getChildShape(i)->getUserPointer()) == &collider)
            compound_->removeChildShapeByIndex(i);
    }
    std::erase_if(children_, [&](const Child& child) { return child.collider == &collider; });
    ChooseShape();
}

bool PhysicsBody::SitsAtOrigin(const Collider& collider) const {
    return &collider.transform() == owner_ && collider.center() == Vector3(0.0f);
}

// A lone collider at the body's origin is the body's shape itself: Bullet then pairs it with
// its own algorithm (box against box, sphere against box) instead of walking a compound.
void PhysicsBody::ChooseShape() {
    const bool alone = children_.size() == 1 && SitsAtOrigin(*children_.front().collider);
    btCollisionShape* shape = alone ? children_.front().shape.get() : compound_.get();
    if (object_->getCollisionShape() != shape) {
        object_->setCollisionShape(shape);
        shapeChanged_ = true;
    }
}

std::vector<Collider*> PhysicsBody::colliders() const {
    std::vector<Collider*> carried;
    for (const Child& child : children_) carried.push_back(child.collider);
    return carried;
}

Collider* PhysicsBody::ColliderAt(int index) const {
    if (object_->getCollisionShape() != compound_.get()) return children_.front().collider;
    if (index < 0 || index >= compound_->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound_->getChildShape(index)->getUserPointer());
}

Bounds PhysicsBody::BoundsOf(const Collider& collider) const {
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
        if (ColliderAt(i) != &collider) continue;
        btVector3 min, max;
        compound_->getChildShape(i)->getAabb(object_->getWorldTransform() * compound_->getChildTransform(i), min, max);
        return Bounds{FromBt((min + max) * 0.5f), FromBt((max - min) * 0.5f)};
    }
    return Bounds{collider.transform().position(), Vector3(0.0f)};
}

void PhysicsBody::ApplySettings(Vector3 worldGravity) {
    btRigidBody* body = rigid();
    if (!body) return;
    const Rigidbody& settings = *rigidbody_;
    int flags =
        body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (settings.isFrozen()) {
        // Out of the simulation: Bullet treats it as a static object, resting where it is.
        body->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(ISLAND_SLEEPING);
    } else if (settings.isKinematic()) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0, btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        compound_->calculateLocalInertia(settings.mass(), inertia);
        body->setCollisionFlags(flags);
        body->setMassProps(settings.mass(), inertia);
        body->forceActivationState(ACTIVE_TAG);
        restlessSeconds_ = 0.0f;
        crawlingSeconds_ = 0.0f;
    }
    body->updateInertiaTensor();
    body->setFlags(settings.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(settings.useGravity() ? ToBt(worldGravity) : btVector3(0, 0, 0));
    body->setDamping(DampingOf(Rigidbody::kDrag), DampingOf(Rigidbody::kAngularDrag));
    body->setAngularFactor(settings.freezeRotation() ? 0.0f : 1.0f);
}

void PhysicsBody::Place(Vector3 position, Quaternion rotation) {
    const btTransform pose(ToBt(rotation), ToBt(position));
    object_->setWorldTransform(pose);
    object_->setInterpolationWorldTransform(pose);
    cachedPosition_ = position;
    cachedRotation_ = rotation;
}

void PhysicsBody::RebuildScaledChildren() {
    // A rebuilt child moves to the end of the list, so each child is looked at once.
    std::size_t index = 0;
    for (std::size_t seen = children_.size(); seen > 0; --seen) {
        Collider& collider = *children_[index].collider;
        if (collider.transform().lossyScale() == children_[index].scale) {
            ++index;
            continue;
        }
        Remove(collider);
        Add(collider);
    }
}

bool PhysicsBody::PullPose() {
    RebuildScaledChildren();
    Vector3 position = owner_->position();
    Quaternion rotation = owner_->rotation();
    const bool moved = position != cachedPosition_ || rotation != cachedRotation_;
    btRigidBody* body = rigid();
    if (!body) {
        if (moved) Place(position, rotation);
        return moved && isStatic();
    }
    linearBeforeStep_ = body->getLinearVelocity();
    angularBeforeStep_ = body->getAngularVelocity();
    std::optional<Vector3>& pending = rigidbody_->pendingMove_;
    swept_ = pending.has_value();
    if (swept_ && body->isKinematicObject()) {
        // Bullet derives the kinematic velocity from the move, so the sweep pushes what it meets.
        body->setWorldTransform(btTransform(ToBt(rotation), ToBt(*pending)));
    } else if (swept_ || moved) {
        Place(pending.value_or(position), rotation);
        body->activate(true);
    }
    pending.reset();
    return false;
}

void PhysicsBody::PushPose() {
    btRigidBody* body = rigid();
    if (!body) return;
    const bool dynamicMoved = !body->isKinematicObject() && body->isActive();
    if (!dynamicMoved && !std::exchange(swept_, false)) return;
    const btTransform& pose = body->getWorldTransform();
    owner_->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Cache what the Transform reads back, so only a move from code looks like one.
    cachedPosition_ = owner_->position();
    cachedRotation_ = owner_->rotation();
}

Vector3 PhysicsBody::VelocityAt(Vector3 point) const {
    if (!rigid()) return Vector3(0.0f);
    const btVector3 offset = ToBt(point) - object_->getWorldTransform().getOrigin();
    return FromBt(linearBeforeStep_ + angularBeforeStep_.cross(offset));
}

bool PhysicsBody::isMoving() const {
    const btRigidBody* body = rigid();
    if (!body || isFrozen() || body->isKinematicObject()) return false;
    const btScalar linear = body->getLinearSleepingThreshold();
    const btScalar angular = body->getAngularSleepingThreshold();
    // Before the step too: a body that struck something was stopped by the step itself.
    const btScalar linear2 = std::max(linearBeforeStep_.length2(), body->getLinearVelocity().length2());
    const btScalar angular2 = std::max(angularBeforeStep_.length2(), body->getAngularVelocity().length2());
    return body->isActive() && (linear2 > linear * linear || angular2 > angular * angular);
}

bool PhysicsBody::Settle(float fixedDeltaTime) {
    if (!rigidbody_ || !rigidbody_->freezesAtRest() || !isDynamic()) return false;
    const btRigidBody& body = *rigid();
    if (!body.isActive()) return true;
    restlessSeconds_ += fixedDeltaTime;
    // The fastest point of the body: a part tipping over or rolling is still on its way even
    // when its centre hardly moves.
    btVector3 centre;
    btScalar reach = 0;
    body.getCollisionShape()->getBoundingSphere(centre, reach);
    const btScalar fastest = body.getLinearVelocity().length() + body.getAngularVelocity().length() * reach;
    crawlingSeconds_ = fastest < kCrawlSpeed ? crawlingSeconds_ + fixedDeltaTime : 0.0f;
    return restlessSeconds_ >= kLongestWaitSeconds || crawlingSeconds_ >= kCrawlSeconds;
}

}  // namespace engine
