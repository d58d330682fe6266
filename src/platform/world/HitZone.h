#pragma once
// HitZone: a body part of a soldier that weapons and explosions strike. It hands each hit on
// to its soldier's health, the player's scaled by the zone's multiplier and anyone else's
// unchanged, with the zone's damage force and body part, then announces it as
// WorldEvents::zoneStruck.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/world/Damageable.h"

#include <memory>

namespace engine {

class AudioClip;
class NpcBrain;
class NpcHealth;
class Rigidbody;

class HitZone final : public Component, public Damageable {
public:
    // A multiplier above this marks the zone as a head.
    static constexpr float kHeadMultiplier = 5.0f;

    Ref<NpcBrain> npcBrain;  // the owning soldier; found up the parent chain when not set
    float damageMultiplier = 1.0f;
    float damageForce = 2.0f;  // impulse given to the body part when the hit kills
    std::shared_ptr<const AudioClip> headshotSound;
    bool played = false;            // the headshot kill effects have run for this zone
    float slowMoKillChance = 0.0f;  // 0 to 1
    float slowMoTime = 0.0f;        // seconds
    Ref<Transform> myTransform;
    Ref<Rigidbody> myRigidbody;

    void Awake() override;

    // A hit on the zone. A zone without a soldier, or a soldier without health, logs a line
    // and ignores it.
    void ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Ref<Transform> attacker, bool isPlayer,
                     bool isExplosion);
    void TakeDamage(const DamageHit& hit) override;

    bool IsHead() const { return damageMultiplier > kHeadMultiplier; }
    // The owning soldier's health, or null.
    NpcHealth* health() const;
    // Hands `damage` to the soldier's health with the hit's details, this zone's force and body.
    void PassDamage(float damage, const DamageHit& hit) const;
};

}  // namespace engine
