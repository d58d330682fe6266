#include "combat/WeaponPickup.h"

#include "combat/PickupEvents.h"
#include "platform/audio/OneShotAudio.h"
#include "platform/framework/HealthPickup.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/Collider.h"
#include "platform/world/ObjectPool.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/WeaponSlots.h"
#include "session/ScenePlayer.h"

namespace {

constexpr engine::OneShotAudio::Settings kPickupSound{0.75f, 1.0f, 1.0f, 1.0f, 500.0f};

// Out of the inventory without leaving a copy in the world.
void TakeAway(engine::WeaponUnit& unit) {
    unit.owned = false;
    unit.dropWillDupe = false;
}

}  // namespace

void WeaponPickup::Start() {
    myTransform = &transform();
    Constants.currentWeapon = WeaponSlots::kDefaultWeapon;
    FindInventory();
    if (WeaponInventoryComponent) {
        for (const auto& weapon : WeaponInventoryComponent->weaponOrder) {
            const engine::WeaponUnit* unit = weapon ? weapon->GetComponent<engine::WeaponUnit>() : nullptr;
            if (unit && unit->weaponNumber == weaponNumber) {
                weaponObj = weapon;
                break;
            }
        }
    }
    RemoveGun();
}

void WeaponPickup::RemoveGun() {
    if (Constants.selectedMode != ModeTable::kNoMode) Destroy(&gameObject(), removeTime);
}

// The inventory sits below the player's camera rig; it is searched for rather than read from the
// player, whose own reference is filled in its first frame.
void WeaponPickup::FindInventory() {
    FPSPlayer* player = ScenePlayer::Current();
    WeaponInventoryComponent =
        player ? player->gameObject().GetComponentInChildren<engine::WeaponInventory>(true) : nullptr;
}

void WeaponPickup::PickUpItem() {
    if (IsDestroyed()) return;  // a second touch in the frame it was consumed
    FindInventory();
    engine::WeaponInventory* inventory = WeaponInventoryComponent.Get();
    engine::WeaponUnit* unit = weaponObj ? weaponObj->GetComponent<engine::WeaponUnit>() : nullptr;
    if (!inventory || !unit) return;  // no weapon to give
    WeaponPickupUse use{weaponNumber, unit->ammo, unit->ammo};
    if (unit->owned)
        TopUp(*unit);
    else
        Grant(*inventory, *unit, use);
    use.ammoAfter = unit->ammo;
    use.consumed = removeOnUse;
    RemovePickup();
    PickupEvents::Get().weaponPickupUsed.Invoke(use);
}

void WeaponPickup::TopUp(engine::WeaponUnit& unit) const {
    if (unit.ammo < unit.maxAmmo && removeOnUse && unit.meleeSwingDelay == 0.0f) {
        // Compared by subtraction, so no reserve or magazine size overflows the sum.
        unit.ammo = unit.ammo > unit.maxAmmo - unit.bulletsPerClip ? unit.maxAmmo : unit.ammo + unit.bulletsPerClip;
        return;
    }
    Play(fullSound);
}

void WeaponPickup::Grant(engine::WeaponInventory& inventory, engine::WeaponUnit& unit, WeaponPickupUse& use) {
    if (inventory.totalWeapons >= inventory.maxWeapons && unit.addsToTotalWeaps)
        use.droppedSlot = MakeRoom(inventory, unit);
    unit.owned = true;
    unit.dropWillDupe = !removeOnUse;
    // On the inventory's runner: the pickup itself may be gone before the weapon is raised.
    inventory.StartCoroutine(inventory.SelectWeapon(unit.weaponNumber, false, false), "SelectWeapon");
    inventory.UpdateTotalWeapons();
    use.granted = true;
}

int WeaponPickup::MakeRoom(engine::WeaponInventory& inventory, const engine::WeaponUnit& unit) {
    engine::WeaponUnit* selected = inventory.CurrentUnit();
    if (!selected) return -1;
    const bool noCopy = !removeOnUse || unit.dropWillDupe;
    int slot = inventory.currentWeapon;
    if (!selected->droppable) {
        // Only a weapon that was found droppable goes: with none, nothing is taken out.
        const int found = DroppableSlot(inventory, inventory.currentWeapon);
        if (found < 0) return -1;
        weaponToDrop = found;
        slot = weaponToDrop;
    } else if (selected->dropWillDupe) {
        TakeAway(*selected);
        return slot;
    }
    if (noCopy)
        TakeAway(*inventory.UnitAt(slot));
    else
        inventory.DropWeapon(slot);
    return slot;
}

int WeaponPickup::DroppableSlot(const engine::WeaponInventory& inventory, int from) {
    const int count = static_cast<int>(inventory.weaponOrder.size());
    for (int start : {from, 0}) {
        for (int slot = start; slot < count; ++slot) {
            const engine::WeaponUnit* candidate = inventory.UnitAt(slot);
            if (candidate && candidate->owned && candidate->droppable) return slot;
        }
    }
    return -1;
}

void WeaponPickup::RemovePickup() {
    Play(pickupSound);
    if (!removeOnUse) return;
    FreePooledObjects();
    Destroy(&gameObject());
}

void WeaponPickup::FreePooledObjects() { engine::ObjectPool::FreePooledObjects(gameObject()); }

void WeaponPickup::Play(const std::shared_ptr<const engine::AudioClip>& clip) const {
    if (clip) engine::OneShotAudio::Play(clip, transform().position(), kPickupSound);
}

void WeaponPickup::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().FindInParentsWithTag(engine::WorldTags::kPlayer)) PickUpItem();
}

bool WeaponPickup::OnMessage(std::string_view name, const std::any& argument) {
    if (name == WeaponPickupFacts::kMessage) {
        Describe(argument);
        return true;
    }
    if (name != engine::kPickUpItemMessage) return false;
    PickUpItem();
    return true;
}

// Tells the player's use ray which weapon this grants, so it can choose the crosshair.
void WeaponPickup::Describe(const std::any& argument) const {
    auto* const* facts = std::any_cast<WeaponPickupFacts*>(&argument);
    if (facts == nullptr || *facts == nullptr) return;
    **facts = WeaponPickupFacts{true, weaponNumber, removeOnUse, &weaponPickupReticle};
}
