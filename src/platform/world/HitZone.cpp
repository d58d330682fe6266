/*
 * Brings a strike on one body part to the health shared by the whole soldier. Awake fills only the
 * links left unset, and both damage entry points meet in TakeDamage, which scales, passes on and
 * then announces the hit. Health is reached through the brain on each hit, so a zone without a
 * brain damages nothing.
 */
#include "platform/world/HitZone.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"

namespace engine {

void HitZone::Awake() {
    if (!npcBrain) npcBrain = GetComponentInParent<NpcBrain>();
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<Rigidbody>();
}

NpcHealth* HitZone::health() const { return npcBrain ? npcBrain->npcHealth.Get() : nullptr; }

void HitZone::ApplyDamage(float damage, Vector3 attackDir, Vector3 attackerPos, Ref<Transform> attacker, bool isPlayer,
                          bool isExplosion) {
    TakeDamage(DamageHit{damage, attackDir, attackerPos, std::move(attacker), isPlayer, isExplosion});
}

void HitZone::TakeDamage(const DamageHit& hit) {
    if (!health()) {
        Debug::Log("HitZone '{}': no soldier or no soldier health to damage", gameObject().name());
        return;
    }
    // The multiplier weighs the player's aim; anyone else's hit lands as it came.
    PassDamage(hit.byPlayer ? hit.damage * damageMultiplier : hit.damage, hit);
    // Listeners get the hit unscaled: a player's 20 on a zone with multiplier 6 costs the soldier
    // 120, yet hit.damage still reads 20 here.
    WorldEvents::Get().zoneStruck.Invoke(*this, hit);
}

void HitZone::PassDamage(float damage, const DamageHit& hit) const {
    if (NpcHealth* soldier = health()) {
        soldier->ApplyDamage(damage, hit.direction, hit.attackerPosition, hit.attacker, hit.byPlayer, hit.byExplosion,
                             myRigidbody.Get(), damageForce);
    }
}

}  // namespace engine
