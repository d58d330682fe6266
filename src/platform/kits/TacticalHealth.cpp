/*
 * Subtracts damage from a character's hit points and, on the hit that uses them up, turns the body
 * into a ragdoll and announces the death.
 */
#include "platform/kits/TacticalHealth.h"
#include "platform/core/StateSink.h"

#include "platform/core/GameObject.h"
#include "platform/kits/TacticalNpcKit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcBrain.h"

#include <vector>

namespace engine {

void TacticalHealth::Awake() {
    if (!brain) brain = GetComponent<NpcBrain>();
}

void TacticalHealth::ApplyDamage(float amount) {
    if (dead_ || !enabled()) return;
    // The total is not clamped: a hit of 50 on 30 points leaves -20.
    hitPoints -= amount;
    if (hitPoints <= 0.0f) Die();
}

void TacticalHealth::Die() {
    // Set before the listeners run, so damage one of them deals returns early in ApplyDamage and
    // cannot start a second death.
    dead_ = true;
    GoLimp();
    TacticalNpcKit::Get().characterDied.Invoke(*this);
    if (brain) brain->SetEnabled(false);
    SetEnabled(false);
}

void TacticalHealth::GoLimp() {
    std::vector<Rigidbody*> parts;
    for (const Ref<Rigidbody>& body : ragdollBodies) {
        if (body) parts.push_back(body.Get());
    }
    // The qualifier is needed: the bare name would find this method, which takes no arguments.
    engine::GoLimp(parts);
    for (const Ref<Collider>& collider : ragdollColliders) {
        if (collider) collider->SetEnabled(true);
    }
}

void TacticalHealth::WriteState(StateSink& sink) const {
    sink.Field("hitPoints", hitPoints);
    sink.Field("dead", dead_ ? 1.0 : 0.0);
}

}  // namespace engine
