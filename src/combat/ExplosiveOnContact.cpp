#include "combat/ExplosiveOnContact.h"

#include <algorithm>
#include <vector>

#include "combat/ExplosiveBlast.h"
#include "combat/ExplosiveEvents.h"
#include "platform/core/GameObject.h"
#include "platform/kits/ScreenShaker.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/BreakableProp.h"
#include "platform/world/ExplosiveProp.h"
#include "platform/world/FallingFruit.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"
#include "player/FPSPlayer.h"

using engine::Collider;
using engine::Vector3;

namespace {

// One receiver of the blast and the largest share any of its colliders took.
struct Target {
    FPSPlayer* player = nullptr;
    engine::Damageable* damageable = nullptr;
    engine::Component* component = nullptr;  // whichever of the two it is
    float amount = 0.0f;
};

// The first present of the default layer's damageable props (a land mine is an explosive prop).
engine::Damageable* PropOn(const engine::GameObject& object) {
    if (auto* prop = object.GetComponent<engine::BreakableProp>()) return prop;
    if (auto* fruit = object.GetComponent<engine::FallingFruit>()) return fruit;
    if (auto* explosive = object.GetComponent<engine::ExplosiveProp>()) return explosive;
    if (auto* box = object.GetComponent<engine::TacticalHitBox>()) return box;
    return nullptr;
}

// A soldier's or a squad member's body parts lead to its one health, so it takes the blast once.
engine::Damageable* CharacterOf(const Collider& collider) {
    if (auto* health = collider.GetComponentInParent<engine::NpcHealth>()) return health;
    if (auto* health = collider.GetComponentInParent<engine::TacticalHealth>()) return health;
    return collider.GetComponent<engine::HitZone>();
}

Target TargetOf(const Collider& collider) {
    switch (collider.gameObject().layer()) {
        case engine::WorldLayers::kPlayer: {
            auto* player = collider.GetComponentInParent<FPSPlayer>();
            return {player, nullptr, player};
        }
        case engine::WorldLayers::kCharacters: {
            engine::Damageable* character = CharacterOf(collider);
            return {nullptr, character, dynamic_cast<engine::Component*>(character)};
        }
        case engine::WorldLayers::kDefault: {
            engine::Damageable* prop = PropOn(collider.gameObject());
            return {nullptr, prop, dynamic_cast<engine::Component*>(prop)};
        }
        default:
            return {};
    }
}

void Remember(std::vector<Target>& targets, const Target& target, float amount) {
    if (!target.component) return;
    auto known = std::ranges::find(targets, target.component, &Target::component);
    if (known == targets.end()) known = targets.insert(targets.end(), target);
    known->amount = std::max(known->amount, amount);
}

// The player takes the blast without an attacker to turn toward; the rest learn where it came from.
void Deliver(const Target& target, Vector3 centre, engine::Transform& source) {
    if (target.player) {
        target.player->ApplyDamage(target.amount, nullptr, false);
        return;
    }
    engine::DamageHit hit;
    hit.damage = target.amount;
    hit.attackerPosition = centre;
    hit.attacker = &source;
    hit.byExplosion = true;
    target.damageable->TakeDamage(hit);
}

}  // namespace

void ExplosiveOnContact::Start() { myTransform = &transform(); }

void ExplosiveOnContact::OnCollisionEnter(const engine::Collision& /*collision*/) { Detonate(); }

void ExplosiveOnContact::ApplyDamage(float damage) {
    if (detonated) return;
    hitPoints -= damage;
    if (hitPoints <= 0.0f) Detonate();
}

void ExplosiveOnContact::Detonate() {
    if (detonated) return;
    detonated = true;
    StartCoroutine(Explode(), "Detonate");
}

float ExplosiveOnContact::DamageAt(float distance) const {
    return radius > 0.0f ? explosionDamage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f) : 0.0f;
}

engine::Routine ExplosiveOnContact::Explode() {
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
    co_await engine::WaitForSeconds(damageDelay);
    engine::ScreenShaker::Explosion3D(kShakeStrength, kShakeSeconds);
    const Vector3 centre = transform().position();
    if (explosionEffect) Instantiate(explosionEffect, centre, transform().rotation());
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    ExplosiveBlast report{gameObject().name(), centre, {}};
    Blast(centre, report);
    ExplosiveEvents::Get().blasted.Invoke(report);
    engine::WorldEvents::Get().exploded.Invoke(centre);
    Destroy(&gameObject());
}

void ExplosiveOnContact::Blast(Vector3 centre, ExplosiveBlast& report) {
    std::vector<Target> targets;
    std::vector<engine::Rigidbody*> bodies;
    for (Collider* collider :
         engine::Physics::OverlapSphere(centre, radius, blastMask, engine::QueryTriggerInteraction::Ignore)) {
        if (collider->transform().IsChildOf(transform())) continue;
        const float amount = DamageAt(glm::distance(centre, collider->transform().position()));
        if (amount < kMinimumDamage || !InSight(centre, *collider)) continue;
        Remember(targets, TargetOf(*collider), amount);
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    for (const Target& target : targets) {
        explosionDamageAmt = target.amount;
        hitCollider = target.component->GetComponent<Collider>();
        Deliver(target, centre, transform());
        report.hits.push_back({target.component->gameObject().name(), target.amount});
    }
    // Pushed after the damage, so a soldier the blast killed flies as a ragdoll; nothing is
    // deleted before the frame ends, so the pointers hold.
    for (engine::Rigidbody* body : bodies) {
        hitRigidbody = body;
        body->AddExplosionForce(blastForce * body->mass(), centre, radius, kUpwardsModifier,
                                engine::ForceMode::Impulse);
    }
}

// The first thing a ray from the centre toward the collider's object meets is that object.
// Triggers neither block nor answer it: an aim-assist volume must not shield its soldier.
bool ExplosiveOnContact::InSight(Vector3 centre, const Collider& collider) const {
    const Vector3 offset = collider.transform().position() - centre;
    if (glm::length(offset) <= 0.0f) return true;
    const auto hit = engine::Physics::Raycast(centre, offset, 2.0f * radius, engine::Physics::DefaultRaycastLayers,
                                              engine::QueryTriggerInteraction::Ignore);
    return hit && hit->collider && &hit->collider->gameObject() == &collider.gameObject();
}
