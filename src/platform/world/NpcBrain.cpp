/*
 * Runs a soldier frame by frame: it walks to an ordered point, follows the player when friendly,
 * or closes in and shoots when hostile. Update finds the player and Think picks one of those
 * behaviours, built on the shared walking, turning and sight helpers. Movement and turning stay in
 * the horizontal plane and scale with frame time. Shots reach the player as a damage message and
 * are announced through WorldEvents, hit or miss.
 */
#include "platform/world/NpcBrain.h"
#include "platform/core/StateSink.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/world/DamageArray.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/WorldEvents.h"
#include "platform/world/WorldTags.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kArrivalTolerance = 0.1f;
constexpr float kBehindDot = -0.5f;  // the player within 60 degrees of straight behind

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// Yaw is measured from +z toward +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float YawDegrees(Vector3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// `angle` wrapped into (-180, 180].
float WrapDegrees(float angle) {
    // fmod keeps the sign of its input, hence the correction: -340 becomes -160, then 200, and
    // ends as 20.
    angle = std::fmod(angle + 180.0f, 360.0f);
    if (angle <= 0.0f) angle += 360.0f;
    return angle - 180.0f;
}

}  // namespace

void NpcBrain::Awake() {
    if (!npcHealth) npcHealth = GetComponent<NpcHealth>();
}

void NpcBrain::OnEnable() {
    // A dead soldier that is enabled again stays off the roster.
    if (!IsAlive()) return;
    if (NpcRoster* roster = NpcRoster::Find()) roster->Register(*this);
}

void NpcBrain::OnDisable() {
    if (NpcRoster* roster = NpcRoster::Find()) roster->Unregister(*this);
}

// A soldier without a health component counts as alive.
bool NpcBrain::IsAlive() const { return !npcHealth || !npcHealth->dead; }

void NpcBrain::Update() {
    if (!player) player = GameObject::FindWithTag(WorldTags::kPlayer);
    // While the player is missing or inactive nothing runs, not even a move order.
    if (GameObject* target = player.Get(); target && target->activeInHierarchy()) Think(*target);
}

void NpcBrain::Think(GameObject& target) {
    UpdatePlayerBehind(target);
    const Vector3 playerPosition = target.transform().position();
    // An order outranks following and fighting, and arrival does not clear it, so the soldier
    // holds the point.
    if (hasMoveOrder_) {
        WalkToward(moveOrder_, kArrivalTolerance);
    } else if (IsFriendly()) {
        if (following) WalkToward(playerPosition, followDistance);
    } else {
        const bool inRange = glm::length(Flat(playerPosition - transform().position())) <= attackRange;
        // One ray a frame: a soldier that sees the player stays where it is, so the sight holds for
        // the shot; one that walks on looks again from where it got to.
        const bool seen = inRange && HasLineOfSight();
        if (!seen) WalkToward(playerPosition, 0.0f);
        TurnToward(playerPosition);
        if (inRange) TryFire(seen);
    }
}

void NpcBrain::WalkToward(Vector3 destination, float stopDistance) {
    const Vector3 offset = Flat(destination - transform().position());
    const float distance = glm::length(offset);
    if (distance <= stopDistance || distance <= 0.0f) return;
    TurnToward(destination);
    // The step is capped at the distance left, so a long frame cannot overshoot: 5 away with a
    // stop distance of 3 moves at most 2.
    const float step = std::min(moveSpeed * Time::deltaTime(), distance - stopDistance);
    transform().SetPosition(transform().position() + offset / distance * step);
}

void NpcBrain::TurnToward(Vector3 point) {
    const Vector3 direction = Flat(point - transform().position());
    if (glm::length(direction) <= 0.0f) return;
    const float current = YawDegrees(transform().forward());
    const float maxStep = turnSpeed * Time::deltaTime();
    // Wrapping the difference picks the shorter way round: from 170 to -170 is a turn of +20, not
    // -340. The clamp then limits it to this frame's share, 3.6 degrees at a turnSpeed of 180 over
    // 0.02 s.
    const float turn = std::clamp(WrapDegrees(YawDegrees(direction) - current), -maxStep, maxStep);
    transform().SetRotation(glm::angleAxis(glm::radians(current + turn), Vector3(0, 1, 0)));
}

void NpcBrain::UpdatePlayerBehind(const GameObject& target) {
    const Vector3 toPlayer = Flat(target.transform().position() - transform().position());
    const float length = glm::length(toPlayer);
    playerIsBehind = length > 0.0f && glm::dot(Flat(transform().forward()), toPlayer / length) < kBehindDot;
}

Vector3 NpcBrain::EyePosition() const { return transform().position() + Vector3(0.0f, eyeHeight, 0.0f); }

bool NpcBrain::HasLineOfSight() const {
    const GameObject* target = player.Get();
    if (!target) return false;
    const Vector3 toBody = target->transform().position() - EyePosition();
    const float distance = glm::length(toBody);
    // A player this close counts as seen without a ray, which would otherwise start at or past the
    // target point.
    if (distance <= bodyClearance) return true;
    const Vector3 direction = toBody / distance;
    // The ray starts bodyClearance along the line but keeps the full length, so it reaches that
    // much beyond the player's position: 10 away with a clearance of 0.5, it covers 0.5 to 10.5.
    const auto hit = Physics::Raycast(EyePosition() + direction * bodyClearance, direction, distance, sightMask,
                                      QueryTriggerInteraction::Ignore);
    // The first thing struck must belong to the player's hierarchy; anything nearer on sightMask
    // blocks the view.
    return hit && hit->collider && hit->collider->transform().IsChildOf(target->transform());
}

void NpcBrain::TryFire(bool seen) {
    // The time test comes first, so a second ray is cast only when a shot is due and the earlier
    // look failed.
    if (Time::timeAsDouble() < nextShotTime_ || (!seen && !HasLineOfSight())) return;
    // fireRate is the wait between shots in seconds, so a larger value fires more slowly. A miss
    // uses up the wait too.
    nextShotTime_ = Time::timeAsDouble() + fireRate;
    if (auto* source = GetComponent<AudioSource>(); source && fireSound) source->PlayOneShot(fireSound);
    const bool hits = Random::value() <= accuracy;
    if (hits) {
        // Being const, the array's address has exactly the pointer type DamageArrayOf casts to; a
        // pointer to a non-const array would read as null.
        const DamageArray hit{damage, &transform(), false};
        player->SendMessage(kApplyDamageArrayMessage, &hit);
    }
    WorldEvents::Get().soldierFired.Invoke(*this, hits);
}

void NpcBrain::CommandNpc() {
    if (!IsFriendly() || !followOnUse) return;
    following = !following;
    // Toggling in either direction drops a standing order, which would otherwise keep overriding
    // the follow state.
    hasMoveOrder_ = false;
}

void NpcBrain::GoToPosition(Vector3 point) {
    moveOrder_ = point;
    hasMoveOrder_ = true;
}

void NpcBrain::WriteState(StateSink& sink) const {
    sink.Field("following", following ? 1.0 : 0.0);
    sink.Field("playerIsBehind", playerIsBehind ? 1.0 : 0.0);
    sink.Field("hasMoveOrder", hasMoveOrder_ ? 1.0 : 0.0);
    sink.Field("moveOrder", moveOrder_);
    // This is an absolute game time, not the seconds remaining.
    sink.Field("nextShotTime", nextShotTime_);
}

}  // namespace engine
