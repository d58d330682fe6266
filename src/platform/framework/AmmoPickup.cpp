/*
 * Both ways in, the message and the trigger, end in PickUpItem, which raises one weapon's reserve.
 * A user without an inventory or that weapon changes nothing, and the pickup stays.
 */
#include "platform/framework/AmmoPickup.h"

#include <algorithm>

#include "platform/audio/OneShotAudio.h"
#include "platform/core/GameObject.h"
#include "platform/framework/HealthPickup.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/Collider.h"
#include "platform/world/WorldTags.h"

namespace engine {

void AmmoPickup::PickUpItem(GameObject& user) {
    auto* inventory = user.GetComponentInChildren<WeaponInventory>(true);
    WeaponUnit* unit = inventory ? inventory->UnitAt(weaponNumber) : nullptr;
    if (!unit) return;
    if (unit->ammo >= unit->maxAmmo) {
        OneShotAudio::Play(fullSound, transform().position());
        return;
    }
    // Capped at the maximum: 90 of 100 plus 30 gives 100, and the surplus is lost.
    unit->ammo = std::min(unit->maxAmmo, unit->ammo + ammoToAdd);
    OneShotAudio::Play(pickupSound, transform().position());
    if (removeOnUse) Destroy(&gameObject());
}

bool AmmoPickup::OnMessage(std::string_view name, const std::any& argument) {
    if (name != kPickUpItemMessage) return false;
    // The pointer form of any_cast gives null on another type instead of throwing; the message
    // still counts as handled.
    if (auto* const* user = std::any_cast<GameObject*>(&argument); user && *user) PickUpItem(**user);
    return true;
}

void AmmoPickup::OnTriggerEnter(Collider& other) {
    // The search through parents lets a collider on a child of the player count.
    if (player && !IsDestroyed() && other.gameObject().FindInParentsWithTag(WorldTags::kPlayer) == player.Get())
        PickUpItem(*player);
}

}  // namespace engine
