#include "platform/framework/EffectsListener.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/WorldEffects.h"
#include "platform/world/Damageable.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/WorldEvents.h"
#include "platform/world/WorldLayers.h"

namespace engine {

namespace {

// Where a first-person weapon's muzzle sits in front of the eye: a tracer from the eye itself
// would be seen end on. Down the sights it sits just under the crosshair.
constexpr float kWeaponRight = 0.16f;
constexpr float kWeaponDown = 0.14f;
constexpr float kSightsDown = 0.04f;
constexpr float kWeaponAhead = 0.45f;
// A soldier's gun muzzle from its feet, in its own frame (the figure holds its gun there).
const Vector3 kSoldierMuzzle{0.0f, 1.33f, 0.82f};
// The player's chest above the centre of its body.
constexpr float kChestAboveCentre = 0.3f;
// A missed shot passes the player this far aside (metres), and flies on this far.
constexpr float kLeastMiss = 0.6f;
constexpr float kMissSpread = 0.9f;
constexpr float kMissReach = 60.0f;

// The scenery tracers stop on and bullet marks stay on: ground, walls and props.
const int kSceneryMask = LayerMask::Of({WorldLayers::kDefault});

// Two numbers in [0, 1) from `index`, the same for the same index on every machine.
Vector2 HashedPair(std::uint32_t index) {
    std::uint32_t h = index * 2654435761u + 0x9e3779b9u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    constexpr float kScale = 1.0f / 65536.0f;
    return {static_cast<float>(h & 0xffffu) * kScale, static_cast<float>(h >> 16) * kScale};
}

// A unit vector across `direction`, level or above it: turned by `turn` (0 to 1) from one side
// over the top to the other, so a miss flies past or over the player rather than into its feet.
Vector3 Across(Vector3 direction, float turn) {
    const Vector3 flat = glm::cross(Vector3(0.0f, 1.0f, 0.0f), direction);
    const Vector3 side = glm::length(flat) > 1.0e-3f ? glm::normalize(flat) : Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 lift = glm::cross(direction, side);
    const float angle = turn * 3.14159265f;
    return side * std::cos(angle) + lift * std::sin(angle);
}

// What neither moves nor breaks keeps a bullet mark: a mark must not hang in the air where a
// barrel stood, nor stay behind a crate that was pushed.
bool KeepsMarks(const Collider* collider) {
    return collider != nullptr && collider->attachedRigidbody() == nullptr &&
           collider->GetComponentInParent<Damageable>() == nullptr;
}

}  // namespace

EffectsListener::EffectsListener() {
    FrameworkEvents::Get().shotFired.AddListener(
        [this](WeaponUnit& weapon, const ShotTrace& trace) { PlayerShot(weapon, trace); });
    WorldEvents::Get().soldierFired.AddListener([this](NpcBrain& soldier, bool hit) { SoldierShot(soldier, hit); });
    WorldEvents::Get().exploded.AddListener([](Vector3 centre) { WorldEffects::Get().AddBlast(centre); });
}

void EffectsListener::PlayerShot(const WeaponUnit& weapon, const ShotTrace& trace) {
    const Transform* eye = weapon.mainCamTransform.Get();
    const Transform& view = eye != nullptr ? *eye : weapon.transform();
    const WeaponFigure* figure = weapon.GetComponentInParent<WeaponFigure>();
    const float aim = figure != nullptr ? figure->aimBlend() : 0.0f;
    const float down = kWeaponDown + (kSightsDown - kWeaponDown) * aim;
    const Vector3 muzzle =
        trace.from + view.right() * (kWeaponRight * (1.0f - aim)) - view.up() * down + view.forward() * kWeaponAhead;
    WorldEffects::Get().AddTracer(muzzle, trace.to);
    if (trace.struck == nullptr) return;
    const RaycastHit& struck = *trace.struck;
    const Collider* collider = struck.collider.Get();
    if (collider != nullptr && collider->gameObject().layer() == WorldLayers::kCharacters) {
        WorldEffects::Get().AddPuff(struck.point, struck.normal, WorldEffects::PuffKind::Blood);
    } else {
        StruckScenery(struck);
    }
}

void EffectsListener::SoldierShot(const NpcBrain& soldier, bool hit) {
    const GameObject* player = soldier.player.Get();
    if (player == nullptr) return;
    const Transform& body = soldier.transform();
    const Vector3 muzzle = body.position() + body.rotation() * kSoldierMuzzle;
    const Vector3 chest = player->transform().position() + Vector3(0.0f, kChestAboveCentre, 0.0f);
    const Vector3 toChest = chest - muzzle;
    const float distance = glm::length(toChest);
    if (distance < 1.0e-3f) return;
    if (hit) {
        WorldEffects::Get().AddTracer(muzzle, chest);
        return;
    }
    const Vector2 hash = HashedPair(soldierShots_++);
    const Vector3 aside = Across(toChest / distance, hash.x) * (kLeastMiss + kMissSpread * hash.y);
    const Vector3 direction = glm::normalize(chest + aside - muzzle);
    const auto struck = Physics::Raycast(muzzle, direction, kMissReach, kSceneryMask, QueryTriggerInteraction::Ignore);
    if (!struck) {
        WorldEffects::Get().AddTracer(muzzle, muzzle + direction * kMissReach);
        return;
    }
    WorldEffects::Get().AddTracer(muzzle, struck->point);
    StruckScenery(*struck);
}

void EffectsListener::StruckScenery(const RaycastHit& struck) {
    WorldEffects::Get().AddPuff(struck.point, struck.normal, WorldEffects::PuffKind::Dust);
    if (KeepsMarks(struck.collider.Get())) WorldEffects::Get().AddMark(struck.point, struck.normal);
}

}  // namespace engine
