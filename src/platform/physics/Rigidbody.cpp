/*
 * Holds a body's settings and passes velocities, forces and poses on to Bullet while body_ exists;
 * without it, velocities read as zero and the pose comes from the Transform. Settings that Bullet
 * must be told about go through SettingsChanged, which has the PhysicsWorld reinsert the body.
 * Calls that move or push the body thaw it first, so a frozen one is back in the simulation before
 * they act. Ignored pairs are listed on both bodies, and each change edits both lists.
 */
#include "platform/physics/Rigidbody.h"
#include "platform/core/StateSink.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Bullet treats a mass of 0 as immovable, so SetMass(0) stores this instead.
constexpr float kMinimumMass = 1e-7f;
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The lists hold plain pointers, so this body must leave the others' lists before it is gone.
    for (Rigidbody* other : ignored_) std::erase(other->ignored_, this);
    if (body_) PhysicsWorld::Current().Detach(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Attach(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Current().Detach(*this); }

// Settings that change how Bullet treats the body take it out of the world and back.
void Rigidbody::SettingsChanged() {
    if (body_) PhysicsWorld::Current().Reinsert(*body_);
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    // The flag is cleared directly rather than through Thaw, so one reinsertion covers both
    // changes.
    isFrozen_ = false;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = body_ ? body_->rigid() : nullptr;
    return body ? FromBt(body->getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Thawing comes before the velocity is set, because a thawed body rejoins at rest and would
    // lose it.
    Thaw();
    if (btRigidBody* body = body_ ? body_->rigid() : nullptr) {
        body->setLinearVelocity(ToBt(velocity));
        // Setting a velocity doesn't wake a sleeping Bullet body, which would then not move.
        body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = body_ ? body_->rigid() : nullptr;
    return body ? FromBt(body->getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    Thaw();
    if (btRigidBody* body = body_ ? body_->rigid() : nullptr) {
        body->setAngularVelocity(ToBt(angularVelocity));
        body->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    // While in physics the body's own pose is the answer, not the Transform's.
    return body_ ? FromBt(body_->object().getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->object().getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
    Thaw();
    transform().SetPosition(position);
    // The position is read back from the Transform, so both hold the same value; the rotation
    // stays the body's own.
    if (body_) body_->Place(transform().position(), rotation());
}

void Rigidbody::SetRotation(Quaternion rotation) {
    Thaw();
    transform().SetRotation(rotation);
    if (body_) body_->Place(position(), transform().rotation());
}

void Rigidbody::MovePosition(Vector3 position) {
    Thaw();
    // The target is only stored here; a second call before it is used replaces the first.
    pendingMove_ = position;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* body = body_ ? body_->rigid() : nullptr;
    // Returning before Thaw leaves a frozen kinematic body frozen.
    if (!body || isKinematic_) return;
    Thaw();
    body->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(ToBt(force));
            break;
        // Multiplying by mass cancels Bullet's division by it, here and in VelocityChange: 3 on a
        // body of mass 2 becomes an impulse of 6, which adds a velocity of 3.
        case ForceMode::Acceleration:
            body->applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body->applyCentralImpulse(ToBt(force * mass_));
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 center = position();
    const float distance = glm::length(center - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // The falloff uses the distance to the real centre, not the lowered one: with force 500 and
    // radius 10, a body 4 away gets 0.6 of it, 300.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    const Vector3 away = center - (explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body exactly at the aiming point has no direction away from it, so it is pushed straight
    // up instead of dividing by zero.
    const Vector3 direction = length > 0.0f ? away / length : Vector3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->rigid() && !body_->rigid()->isActive(); }

void Rigidbody::IgnoreCollisionWith(Rigidbody& other, bool ignore) {
    // Leaving when nothing would change keeps a body from being listed twice.
    if (&other == this || IgnoresCollisionWith(other) == ignore) return;
    if (ignore) {
        ignored_.push_back(&other);
        other.ignored_.push_back(this);
    } else {
        std::erase(ignored_, &other);
        std::erase(other.ignored_, this);
    }
    // The lists change even when either body is out of physics; only a pair with both bodies
    // present has anything to refresh.
    if (body_ && other.body_) PhysicsWorld::Current().RefreshPair(*body_, *other.body_, ignore);
}

bool Rigidbody::IgnoresCollisionWith(const Rigidbody& other) const {
    return std::find(ignored_.begin(), ignored_.end(), &other) != ignored_.end();
}

void Rigidbody::WakeUp() {
    Thaw();
    if (body_ && body_->rigid()) body_->rigid()->activate(true);
}

void Rigidbody::Freeze() {
    if (isFrozen_) return;
    // The flag is set before the reinsertion, so the body goes back in already marked frozen.
    isFrozen_ = true;
    SettingsChanged();
}

void Rigidbody::Thaw() {
    // Most mutators call this, so a body that isn't frozen must return here without the cost of a
    // reinsertion.
    if (!std::exchange(isFrozen_, false)) return;
    SettingsChanged();
}

void Rigidbody::WriteState(StateSink& sink) const {
    sink.Field("velocity", velocity());
    sink.Field("angularVelocity", angularVelocity());
    sink.Field("kinematic", isKinematic() ? 1.0 : 0.0);
    sink.Field("frozen", isFrozen() ? 1.0 : 0.0);
}

}  // namespace engine
