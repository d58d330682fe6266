/*
 * Keeps a collider in the current 2D world while it is enabled, and detaches and reattaches it
 * when its shape or trigger flag changes.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

void Collider2D::OnEnable() { PhysicsWorld2D::Current().Attach(*this); }

void Collider2D::OnDisable() { PhysicsWorld2D::Current().Detach(*this); }

void Collider2D::ShapeChanged() {
    // Without a fixture there is nothing to replace, so the new values are only stored.
    if (!fixture_) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Current();
    world.Detach(*this);
    world.Attach(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    ShapeChanged();
}

}  // namespace engine
