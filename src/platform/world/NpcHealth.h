#pragma once
// NpcHealth: a soldier's hit points and death. A character with more than one physics body
// (its ragdoll bodies, kinematic while it lives) dies into a ragdoll: its death sound plays,
// WorldEvents::soldierDied is announced once, it leaves the roster, its brain stops, its bodies fall
// free (each freezes out of the simulation where it comes to rest) and the fatal hit pushes the
// body part it struck. A character without a ragdoll plays
// its death sound, leaves the roster and is removed.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/world/Damageable.h"

#include <memory>

namespace engine {

class AudioClip;
class Rigidbody;

class NpcHealth final : public Component, public Damageable {
public:
    float hitPoints = 100.0f;
    bool dead = false;
    std::shared_ptr<const AudioClip> dieSound;  // played at the soldier's position on death
    // Details of the last hit taken, read by the game's death sequence.
    bool lastHitByPlayer = false;
    bool lastHitByExplosion = false;
    Ref<Transform> lastAttacker;

    // Takes a hit; `hitBody` (may be null) is the body part struck and `bodyForce` the impulse
    // it receives along `attackDir` when the soldier goes limp. A dead soldier loses no more hit
    // points, but its ragdoll still takes the push.
    void ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Ref<Transform> attacker, bool isPlayer,
                     bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0.0f);
    void WriteState(StateSink& sink) const override;
    void TakeDamage(const DamageHit& hit) override;

    // The character's bodies form a ragdoll (more than one).
    bool HasRagdoll() const;

private:
    void Die(Vector3 attackDir, Rigidbody* hitBody, float bodyForce);
    void StopBrain();
    void GoLimp();
    static void Push(Rigidbody* body, Vector3 attackDir, float bodyForce);
};

}  // namespace engine
