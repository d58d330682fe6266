#pragma once
// TacticalHealth: a tactical character's hit points, fed by its hit boxes (and by anything that
// damages it directly). At zero the character dies once: its listed bodies stop being kinematic
// (each freezes out of the simulation once at rest) and its listed colliders switch on (a
// ragdoll), the game's death step runs, then its brain stops and this health switches off.

#include "platform/core/Component.h"
#include "platform/world/Damageable.h"

#include <vector>

namespace engine {

class Collider;
class NpcBrain;
class Rigidbody;

class TacticalHealth final : public Component, public Damageable {
public:
    float hitPoints = 100.0f;
    std::vector<Ref<Rigidbody>> ragdollBodies;
    std::vector<Ref<Collider>> ragdollColliders;
    Ref<NpcBrain> brain;  // the character's brain; the one on this object when not set

    void WriteState(StateSink& sink) const override;
    void Awake() override;
    void ApplyDamage(float amount);
    void TakeDamage(const DamageHit& hit) override { ApplyDamage(hit.damage); }
    bool dead() const { return dead_; }

private:
    void Die();
    void GoLimp();

    bool dead_ = false;
};

}  // namespace engine
