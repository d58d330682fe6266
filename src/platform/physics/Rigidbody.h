#pragma once
// Rigidbody: puts its object under the physics simulation. A dynamic body falls, is pushed and
// writes its pose to its Transform after every physics step; moving the Transform from code
// teleports it. A kinematic body is moved only by code (its Transform, or MovePosition) and
// pushes dynamic bodies without being pushed. Its solid colliders are those
// on its object and below it, down to the next Rigidbody. The centre of mass is the object's
// origin.

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class PhysicsBody;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Linear and angular damping, per second.
    static constexpr float kDrag = 0.0f;
    static constexpr float kAngularDrag = 0.05f;
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 angularVelocity);

    // The body's pose; setting it teleports the body and its Transform at once.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Moves the body to the position over the next physics step (a kinematic body sweeps there,
    // pushing what is in the way; a dynamic one is placed there).
    void MovePosition(Vector3 position);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`, full at the centre and falling linearly to nothing
    // at `explosionRadius` (a radius of 0 pushes fully at any distance). The push is aimed from
    // a point `upwardsModifier` below the centre, which lifts bodies.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();
    // Takes the body out of the simulation where it is, at rest: it keeps its pose, still
    // answers ray casts and overlaps and still stops dynamic bodies that meet it, but it is not
    // stepped, kinematic bodies pass through it as through scenery, and its Transform is
    // neither read nor written. A force, a velocity, a move, WakeUp or SetIsKinematic puts it
    // back, at rest.
    void Freeze();
    bool isFrozen() const { return isFrozen_; }
    // A dynamic body that freezes at rest does so once it falls asleep, or once no point of it
    // has moved faster than 0.75 m/s for 0.3 s, and at the latest 2.5 s after it was put in
    // motion (a dead character's ragdoll parts). A push that puts it back starts the wait again.
    bool freezesAtRest() const { return freezesAtRest_; }
    void SetFreezesAtRest(bool freezes) { freezesAtRest_ = freezes; }
    // This body and `other` pass through each other (or touch again), from the next physics
    // step; each still meets everything else.
    void IgnoreCollisionWith(Rigidbody& other, bool ignore = true);
    bool IgnoresCollisionWith(const Rigidbody& other) const;

    void WriteState(StateSink& sink) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    void SettingsChanged();
    // A frozen body rejoins the simulation.
    void Thaw();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool isFrozen_ = false;
    bool freezesAtRest_ = false;
    std::optional<Vector3> pendingMove_;  // MovePosition's target
    std::vector<Rigidbody*> ignored_;     // each of them lists this one too
    std::unique_ptr<PhysicsBody> body_;   // while in physics
};

}  // namespace engine
