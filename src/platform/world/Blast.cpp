#include "platform/world/Blast.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/DamageArray.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"
#include "platform/world/WorldTags.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr float kMinimumDamage = 1.0f;

// One receiver of the blast and the most damage any of its colliders took.
struct Target {
    GameObject* player = nullptr;
    Damageable* receiver = nullptr;
    float amount = 0.0f;
    bool operator==(const Target& other) const { return player == other.player && receiver == other.receiver; }
};

// A soldier's body parts all lead to its one health, so a blast hits the soldier once.
Target TargetOf(Collider& collider) {
    if (GameObject* player = collider.gameObject().FindInParentsWithTag(WorldTags::kPlayer))
        return {player, nullptr, 0.0f};
    Damageable* receiver = collider.GetComponentInParent<Damageable>();
    if (auto* zone = dynamic_cast<HitZone*>(receiver); zone && zone->health()) receiver = zone->health();
    return {nullptr, receiver, 0.0f};
}

bool InSight(Vector3 centre, const Collider& collider, float reach) {
    const Vector3 offset = collider.transform().position() - centre;
    if (glm::length(offset) <= 0.0f) return true;
    const auto hit =
        Physics::Raycast(centre, offset, reach, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    return hit && hit->collider.Get() == &collider;
}

void Remember(std::vector<Target>& targets, Target target, float amount) {
    if (!target.player && !target.receiver) return;
    auto known = std::find(targets.begin(), targets.end(), target);
    if (known == targets.end()) known = targets.insert(targets.end(), target);
    known->amount = std::max(known->amount, amount);
}

// The player takes a blast without an attacker to turn toward; everything else learns who set it off.
void Deliver(const Target& target, Vector3 centre, Ref<Transform> attacker, bool byPlayer) {
    if (target.player) {
        const DamageArray hit{target.amount, nullptr, false};
        target.player->SendMessage(kApplyDamageArrayMessage, &hit);
    } else {
        target.receiver->TakeDamage(
            DamageHit{target.amount, Vector3(0.0f), centre, std::move(attacker), byPlayer, true});
    }
}

}  // namespace

float Blast::AmountAt(float distance) const {
    return radius > 0.0f ? damage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f) : 0.0f;
}

void Blast::Explode(Vector3 centre, Transform& source) const {
    std::vector<Target> targets;
    std::vector<Rigidbody*> bodies;
    for (Collider* collider : Physics::OverlapSphere(centre, radius, mask, QueryTriggerInteraction::Ignore)) {
        if (collider->transform().IsChildOf(source)) continue;
        const float amount = AmountAt(glm::length(collider->transform().position() - centre));
        if (amount < kMinimumDamage || !InSight(centre, *collider, 2.0f * radius)) continue;
        Remember(targets, TargetOf(*collider), amount);
        Rigidbody* body = collider->attachedRigidbody();
        if (body && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
    }
    const Ref<Transform> attacker = instigator ? instigator : Ref<Transform>(&source);
    for (const Target& target : targets) Deliver(target, centre, attacker, byPlayer);
    // Pushed after the damage, so a soldier the blast killed flies as a ragdoll. Nothing is
    // deleted before the frame ends, so the pointers hold.
    for (Rigidbody* body : bodies) {
        body->AddExplosionForce(force * body->mass(), centre, radius, upwardsModifier, ForceMode::Impulse);
    }
    WorldEvents::Get().exploded.Invoke(centre);
}

}  // namespace engine
