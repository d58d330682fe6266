#pragma once
// PlayerLoadout: what the player carries into a level or a survival run: the weapon slot chosen
// in the store ("PrimaryWeaponIndex") becomes owned and the inventory's first weapon, and the
// carried grenades ("TotalGranades") become the grenade weapon's ammunition.

class FPSPlayer;

namespace engine {
class WeaponInventory;
}

class PlayerLoadout {
public:
    // The inventory of the scene object "FPS Weapons"; null when there is none.
    static engine::WeaponInventory* SceneInventory();
    // The player's own inventory, else the scene's.
    static engine::WeaponInventory* InventoryOf(const FPSPlayer* player);
    // Stocks the scene's inventory, sets Constants.currentWeapon and the ammunition the HUD shows
    // to the carried weapon's; returns that slot. Called when a session is activated, before the
    // inventory's first frame raises its first weapon.
    static int Equip();
};
