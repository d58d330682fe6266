/*
 * Runs a single weapon from the trigger to its effect. Update passes input to Fire and Reload, and
 * Fire picks a throw, a melee swing or a shot. Shots and swings both cast a ray along the view and
 * hand what it meets to Strike, which pushes, damages and announces. `shootStartTime` paces all
 * three, while `reloading`, `meleeActive` and the inventory's `switching` hold fire through Ready.
 * Awake has to run first, since it finds the inventory, player and camera that the rest relies on.
 */
#include "platform/framework/WeaponUnit.h"
#include "platform/core/StateSink.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FunctionGuard.h"
#include "platform/core/Time.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/ThrownGrenade.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Camera.h"
#include "platform/world/Damageable.h"
#include "platform/world/WorldTags.h"

namespace engine {

namespace {

// The player's root: the object tagged as the player above the weapon, else the top of its tree.
GameObject* PlayerAbove(Transform& start) {
    GameObject* player = start.gameObject().FindInParentsWithTag(WorldTags::kPlayer);
    return player ? player : &start.root().gameObject();
}

}  // namespace

void WeaponUnit::Awake() {
    inventory_ = GetComponentInParent<WeaponInventory>();
    if (!playerObj) playerObj = PlayerAbove(transform());
    // A camera assigned beforehand is kept. Otherwise one above the weapon comes before the main
    // camera, and with neither, aiming falls back on the weapon's own transform.
    if (mainCamTransform) return;
    if (Camera* camera = GetComponentInParent<Camera>())
        mainCamTransform = &camera->transform();
    else if (Camera* main = Camera::main())
        mainCamTransform = &main->transform();
}

Vector3 WeaponUnit::LookDirection() const {
    return mainCamTransform ? mainCamTransform->forward() : transform().forward();
}

Vector3 WeaponUnit::MuzzleOrigin() const {
    return mainCamTransform ? mainCamTransform->position() : transform().position();
}

bool WeaponUnit::Ready() const {
    if (!isActiveAndEnabled() || reloading || meleeActive) return false;
    if (inventory_ && inventory_->switching) return false;
    // `fireRate` is a gap in seconds, not shots per second: 0.1 allows at most ten shots a second.
    return Time::time() - shootStartTime >= fireRate;
}

bool WeaponUnit::Fire() {
    if (!Ready()) return false;
    if (grenade) return Throw();
    if (IsMelee()) {
        // Stamped as the swing starts, so the wait for the next one includes `meleeSwingDelay`.
        shootStartTime = Time::time();
        StartCoroutine(MeleeSwing(), "MeleeSwing");
        return true;
    }
    if (unarmed) return false;
    return Shoot();
}

bool WeaponUnit::Shoot() {
    // An empty clip costs no round and leaves `shootStartTime` alone; the pull of the trigger goes
    // into starting a reload instead.
    if (bulletsLeft <= 0) {
        Play(emptySound);
        Reload();
        return false;
    }
    --bulletsLeft;
    shootStartTime = Time::time();
    Play(fireSound);
    const auto struck = CastAlongLook();
    if (struck) Strike(*struck);
    const Vector3 from = MuzzleOrigin();
    const Vector3 to = struck ? struck->point : from + LookDirection() * range;
    // Sent after the round is counted and the target struck, so a hit's weaponHit comes before it.
    // The trace points at the local `struck`, so a listener must copy the hit if it wants to keep
    // it.
    FrameworkEvents::Get().shotFired.Invoke(*this, ShotTrace{from, to, struck ? &*struck : nullptr});
    return true;
}

bool WeaponUnit::Reload() {
    if (!isActiveAndEnabled() || reloading || grenade || IsMelee() || unarmed) return false;
    if (bulletsLeft >= bulletsPerClip || ammo <= 0) return false;
    StartCoroutine(ReloadCycles(), "Reload");
    return true;
}

Routine WeaponUnit::ReloadCycles() {
    reloading = true;
    // Clears both flags however the routine ends; a `reloading` left true would block Ready and
    // Reload for good.
    const FunctionGuard reloaded([this] {
        reloading = false;
        lastReload = false;
    });
    while (bulletsLeft < bulletsPerClip && ammo > 0) {
        // The smallest of the batch, the room in the clip and the reserve. With a clip of 30, 25
        // loaded, a batch of 30 and 3 in reserve, it is min(30, 5, 3) = 3, and being the whole
        // reserve it is the last cycle. The floor of 1 keeps a batch of zero from looping without
        // end.
        const int rounds = std::min({std::max(bulletsToReload, 1), bulletsPerClip - bulletsLeft, ammo});
        lastReload = bulletsLeft + rounds >= bulletsPerClip || rounds == ammo;
        reloadStartTime = Time::time();
        Play(reloadSound);
        co_await WaitForSeconds(reloadTime);
        // Rounds move only after the wait, so a cycle cut short changes neither count.
        bulletsLeft += rounds;
        ammo -= rounds;
    }
}

Routine WeaponUnit::MeleeSwing() {
    {
        meleeActive = true;
        const FunctionGuard swung([this] { meleeActive = false; });
        Play(fireSound);
        co_await WaitForSeconds(meleeSwingDelay);
    }
    // Cast after the delay, so the blow lands where the player looks now, not where the swing
    // began. The block above has closed, so `meleeActive` is already false.
    if (const auto struck = CastAlongLook()) Strike(*struck);
}

// Does not ask Ready or `owned`, because the inventory's off-hand throw calls it directly, for a
// grenade that may not be owned. Ammunition is the only stock, as grenades have no clip.
bool WeaponUnit::Throw() {
    if (ammo <= 0 || !isActiveAndEnabled()) return false;
    --ammo;
    shootStartTime = Time::time();
    Play(fireSound);
    const Vector3 direction = LookDirection();
    Blast thrown = explosion;  // the player's grenade: its kills are the player's
    thrown.byPlayer = true;
    thrown.instigator = playerObj ? &playerObj->transform() : nullptr;
    ThrownGrenade::Launch(MuzzleOrigin() + direction * 0.8f, direction * throwSpeed, fuseTime, thrown);
    return true;
}

std::optional<RaycastHit> WeaponUnit::CastAlongLook() const {
    // Trigger volumes are ignored, so they neither stop a shot nor take the hit.
    return Physics::Raycast(MuzzleOrigin(), LookDirection(), range, rayMask, QueryTriggerInteraction::Ignore);
}

void WeaponUnit::Strike(const RaycastHit& struck) {
    const Vector3 direction = LookDirection();
    // The push comes before the search for a Damageable, so loose objects that take no damage
    // still move. Only a damageable target leads to weaponHit.
    if (Rigidbody* body = struck.rigidbody.Get()) body->AddForce(direction * force, ForceMode::Impulse);
    Collider* collider = struck.collider.Get();
    auto* target = collider ? collider->GetComponentInParent<Damageable>() : nullptr;
    if (!target) return;
    DamageHit delivered;
    delivered.damage = damage;
    delivered.direction = direction;
    delivered.attackerPosition = MuzzleOrigin();
    delivered.attacker = playerObj ? &playerObj->transform() : nullptr;
    delivered.byPlayer = true;
    target->TakeDamage(delivered);
    FrameworkEvents::Get().weaponHit.Invoke(*this, struck);
}

void WeaponUnit::Play(const std::shared_ptr<const AudioClip>& clip) const {
    if (!clip) return;
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void WeaponUnit::Update() {
    // A grenade raised off-hand without being owned ignores the trigger here; OffhandThrow works
    // it instead.
    if (owned) {
        if (semiAuto ? InputMapper::firePress() : InputMapper::fireHold()) Fire();
        if (InputMapper::reloadPress()) Reload();
    }
}

void WeaponUnit::WriteState(StateSink& sink) const {
    sink.Field("owned", owned ? 1.0 : 0.0);
    sink.Field("bulletsLeft", bulletsLeft);
    sink.Field("ammo", ammo);
    sink.Field("reloading", reloading ? 1.0 : 0.0);
    sink.Field("shootStartTime", shootStartTime);
    sink.Field("reloadStartTime", reloadStartTime);
    sink.Field("meleeActive", meleeActive ? 1.0 : 0.0);
}

}  // namespace engine
