/*
 * Ties a collider to the current PhysicsWorld: enabling attaches it, disabling detaches it, and a
 * changed setting does both in turn. Setters store the new value before calling ShapeChanged, so
 * the shape is rebuilt from it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // A null home_ means no body holds this collider, so the world is not asked for.
    if (home_) PhysicsWorld::Current().Detach(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Attach(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Detach(*this); }

void Collider::ShapeChanged() {
    // Out of physics there is nothing to rebuild; the stored values wait for OnEnable.
    if (!home_) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Detach(*this);
    world.Attach(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

Bounds Collider::bounds() const {
    return home_ ? home_->BoundsOf(*this) : Bounds{transform().position(), Vector3(0.0f)};
}

}  // namespace engine
