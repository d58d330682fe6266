/*
 * Turns hits into lost hit points and runs a soldier's death. TakeDamage and direct calls meet in
 * ApplyDamage, and the hit that empties the hit points goes on to Die. From then on `dead` sends
 * further hits to Push alone. Die either removes the object or leaves a ragdoll, depending on how
 * many bodies it has.
 */
#include "platform/world/NpcHealth.h"
#include "platform/core/StateSink.h"

#include "platform/audio/OneShotAudio.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/WorldEvents.h"

namespace engine {

void NpcHealth::ApplyDamage(float damage, Vector3 attackDir, Vector3 /*attackerPos*/, Ref<Transform> attacker,
                            bool isPlayer, bool isExplosion, Rigidbody* hitBody, float bodyForce) {
    if (dead) {
        Push(hitBody, attackDir, bodyForce);
        return;
    }
    // Stored before Die, so soldierDied listeners read the details of the fatal hit.
    lastHitByPlayer = isPlayer;
    lastHitByExplosion = isExplosion;
    lastAttacker = attacker;
    hitPoints -= damage;
    if (hitPoints <= 0.0f) Die(attackDir, hitBody, bodyForce);
}

void NpcHealth::TakeDamage(const DamageHit& hit) {
    // No body part or force is passed, so a fatal hit taken this way goes limp without a push.
    ApplyDamage(hit.damage, hit.direction, hit.attackerPosition, hit.attacker, hit.byPlayer, hit.byExplosion);
}

bool NpcHealth::HasRagdoll() const { return gameObject().GetComponentsInChildren<Rigidbody>(true).size() > 1; }

void NpcHealth::Die(Vector3 attackDir, Rigidbody* hitBody, float bodyForce) {
    // Set before the announcement: a listener that damages this soldier again cannot start a
    // second death.
    dead = true;
    if (dieSound) OneShotAudio::Play(dieSound, transform().position());
    if (!HasRagdoll()) {
        StopBrain();
        Destroy(&gameObject());
        return;
    }
    WorldEvents::Get().soldierDied.Invoke(*this);
    StopBrain();
    GoLimp();
    // Must follow GoLimp, because Push skips bodies that are still kinematic.
    Push(hitBody, attackDir, bodyForce);
}

// The brain stops and the soldier leaves the roster (also when its brain was already off).
void NpcHealth::StopBrain() {
    auto* brain = GetComponent<NpcBrain>();
    if (!brain) return;
    brain->StopAllCoroutines();
    brain->SetEnabled(false);
    if (NpcRoster* roster = NpcRoster::Find()) roster->Unregister(*brain);
}

// The movement capsule on the root would hold the falling parts, so it goes.
void NpcHealth::GoLimp() {
    if (auto* capsule = GetComponent<Collider>()) capsule->SetEnabled(false);
    // The qualifier is needed: a plain GoLimp would find this member, which takes no arguments.
    engine::GoLimp(gameObject().GetComponentsInChildren<Rigidbody>(true));
}

void NpcHealth::Push(Rigidbody* body, Vector3 attackDir, float bodyForce) {
    if (body && !body->isKinematic() && bodyForce != 0.0f) body->AddForce(attackDir * bodyForce, ForceMode::Impulse);
}

void NpcHealth::WriteState(StateSink& sink) const {
    sink.Field("hitPoints", hitPoints);
    sink.Field("dead", dead ? 1.0 : 0.0);
}

}  // namespace engine
