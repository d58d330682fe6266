#pragma once
// ExplosiveOnContact: an explosive barrel that goes off when anything runs into it or when its
// hit points run out. `damageDelay` later it shakes the camera, leaves its effect, hides its mesh,
// and deals every receiver on `blastMask` within `radius` that its centre can see damage falling
// linearly from `explosionDamage` to nothing at the radius, pushing their bodies outward; then it
// is removed at the end of that frame. It blasts once: contacts and hits after the trigger do
// nothing. Receivers by layer: the player takes FPSPlayer::ApplyDamage; a soldier's or a tactical
// squad member's body part hits its health (each once, by its strongest share; a part without
// one hits its zone); on the default layer the prop's own damage. Other layers take nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/LayerMask.h"
#include "platform/world/Damageable.h"
#include "platform/world/WorldLayers.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

struct ExplosiveBlast;

class ExplosiveOnContact final : public engine::Component, public engine::Damageable {
public:
    static constexpr float kMinimumDamage = 1.0f;  // smaller shares deal nothing and push nothing
    static constexpr float kUpwardsModifier = 3.0f;
    static constexpr float kShakeStrength = 8.0f;
    static constexpr float kShakeSeconds = 0.7f;

    float hitPoints = 100.0f;
    float explosionDamage = 200.0f;  // at the centre
    float damageDelay = 0.2f;        // seconds of game time from the trigger to the blast
    float blastForce = 15.0f;        // impulse per unit of mass
    float radius = 7.0f;
    int blastMask = engine::WorldLayers::kBlastMask;
    // Kept for the scenes that set it; the line of sight uses the default ray-cast layers.
    int obstructionMask = engine::LayerMask::kDefaultRaycastLayers;
    engine::Template explosionEffect;  // cloned at the blast, when set
    bool detonated = false;            // the blast has been triggered
    // The share and the object of the receiver being dealt with.
    float explosionDamageAmt = 0.0f;
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::Rigidbody> hitRigidbody;
    engine::Ref<engine::Transform> myTransform;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Takes `damage`; the hit that brings the hit points to 0 or below sets it off.
    void ApplyDamage(float damage);
    void TakeDamage(const engine::DamageHit& hit) override { ApplyDamage(hit.damage); }
    // Sets it off; only the first call counts.
    void Detonate();
    // The damage dealt at `distance` from the centre.
    float DamageAt(float distance) const;

private:
    engine::Routine Explode();
    void Blast(engine::Vector3 centre, ExplosiveBlast& report);
    bool InSight(engine::Vector3 centre, const engine::Collider& collider) const;
};
