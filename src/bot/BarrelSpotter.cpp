#include "bot/BarrelSpotter.h"

#include "platform/framework/WeaponUnit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"

namespace {

const ExplosiveOnContact* ArmedBarrelHitBy(const std::optional<engine::RaycastHit>& hit) {
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    const auto* barrel = collider ? collider->GetComponentInParent<ExplosiveOnContact>() : nullptr;
    return barrel && !barrel->detonated ? barrel : nullptr;
}

bool SoldierNear(const ExplosiveOnContact& barrel, float reach) {
    const engine::NpcRoster* roster = engine::NpcRoster::Find();
    if (!roster) return false;
    const engine::Vector3 centre = barrel.transform().position();
    for (const auto& ref : roster->Npcs()) {
        const engine::NpcBrain* soldier = ref.Get();
        if (soldier && soldier->isActiveAndEnabled() && soldier->IsAlive() && !soldier->IsFriendly() &&
            glm::distance(soldier->transform().position(), centre) < reach) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<engine::Vector3> BarrelSpotter::Find(engine::GameObject& player, engine::Vector3 viewOrigin,
                                                   int rayMask) {
    if (player_.Get() != &player) {
        player_ = &player;
        barrels_.clear();
        for (ExplosiveOnContact* barrel : engine::GameObject::FindObjectsOfType<ExplosiveOnContact>()) {
            barrels_.emplace_back(barrel);
        }
    }
    for (const auto& ref : barrels_) {
        const ExplosiveOnContact* barrel = ref.Get();
        if (!barrel || barrel->detonated) continue;
        const engine::Vector3 centre = barrel->transform().position();
        if (glm::distance(player.transform().position(), centre) < barrel->radius + kPlayerMargin) continue;
        if (!SoldierNear(*barrel, barrel->radius * kSoldierShare)) continue;
        const engine::Vector3 toBarrel = centre - viewOrigin;
        const auto hit = engine::Physics::Raycast(viewOrigin, toBarrel, glm::length(toBarrel) + 1.0f, rayMask,
                                                  engine::QueryTriggerInteraction::Ignore);
        if (ArmedBarrelHitBy(hit) == barrel) return centre;
    }
    return std::nullopt;
}

bool BarrelSpotter::UnderCrosshair(const engine::WeaponUnit& unit) {
    return ArmedBarrelHitBy(engine::Physics::Raycast(unit.MuzzleOrigin(), unit.LookDirection(), unit.range,
                                                     unit.rayMask, engine::QueryTriggerInteraction::Ignore)) != nullptr;
}
