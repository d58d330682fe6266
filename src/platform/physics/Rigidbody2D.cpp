/*
 * Holds a flat body's settings and forwards them to its Box2D body, which PhysicsWorld2D makes on
 * enable and destroys on disable. Without a body, settings are kept for the next enable, while
 * velocities and forces are dropped.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().Attach(*this); }

void Rigidbody2D::OnDisable() { PhysicsWorld2D::Current().Detach(*this); }

void Rigidbody2D::SetMass(float mass) {
    // Box2D replaces a mass of zero or less with 1, so the value is kept just above zero.
    mass_ = std::max(mass, 1e-4f);
    if (body_) PhysicsWorld2D::Current().ApplySettings(*this);
}

void Rigidbody2D::SetIsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (body_) PhysicsWorld2D::Current().ApplySettings(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return Vector2(0.0f);
    const b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return Vector2(transform().position());
    // A Transform moved from code shows here only after the next step has taken it in.
    const b2Vec2 position = body_->GetPosition();
    return {position.x, position.y};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || isKinematic_) return;
    const b2Vec2 vector(force.x, force.y);
    // At mass 2, an impulse of 6 adds 3 m/s at once; a force of 6 adds 0.06 m/s over a 0.02 s
    // step.
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(vector, true);
    } else {
        body_->ApplyForceToCenter(vector, true);
    }
}

}  // namespace engine
