#include "session/PlayerLoadout.h"

#include "platform/core/GameObject.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponSlots.h"

namespace {

// The stored slot comes from outside: one that names no slot of the game counts as missing,
// and the player carries the default weapon.
int StoredSlot(const engine::PreferenceStore& prefs) {
    // With nothing stored the slot reads as 0 and goes through the same range check.
    const int slot = prefs.GetInt(Keys::PrimaryWeaponIndex, 0);
    if (slot >= WeaponSlots::kUnarmed && slot <= WeaponSlots::kGrenade) return slot;
    engine::Debug::LogWarning("Profile: {} {} names no weapon slot; the default weapon is carried",
                              Keys::PrimaryWeaponIndex, slot);
    return WeaponSlots::kDefaultWeapon;
}

}  // namespace

engine::WeaponInventory* PlayerLoadout::SceneInventory() {
    engine::GameObject* weapons = engine::GameObject::Find("FPS Weapons");
    return weapons != nullptr ? weapons->GetComponent<engine::WeaponInventory>() : nullptr;
}

engine::WeaponInventory* PlayerLoadout::InventoryOf(const FPSPlayer* player) {
    if (player != nullptr && player->WeaponInventoryComponent) return player->WeaponInventoryComponent.Get();
    return SceneInventory();
}

int PlayerLoadout::Equip() {
    const engine::PreferenceStore& prefs = engine::Prefs();
    Constants.currentWeapon = StoredSlot(prefs);
    engine::WeaponInventory* inventory = SceneInventory();
    if (inventory == nullptr) return Constants.currentWeapon;
    engine::WeaponUnit* chosen = inventory->UnitAt(Constants.currentWeapon);
    if (chosen) chosen->owned = true;
    inventory->firstWeapon = Constants.currentWeapon;
    // The ammunition readout's values are the carried weapon's from the first frame on, not the
    // last level's or another weapon's; a melee weapon shows its own empty count.
    Constants.bulletsLeft = chosen ? chosen->bulletsLeft : 0;
    Constants.totalAmmo = chosen ? chosen->ammo : 0;
    if (!inventory->grenadeOrder.empty() && inventory->grenadeOrder[0]) {
        if (auto* grenade = inventory->grenadeOrder[0]->GetComponent<engine::WeaponUnit>()) {
            grenade->ammo = prefs.GetInt(Keys::TotalGrenades, 0);
        }
    }
    return Constants.currentWeapon;
}
