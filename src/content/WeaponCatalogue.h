#pragma once
// WeaponCatalogue: the player's weapons, slot by slot, as the game uses them. Slot 0 is the
// bare hand, 1 the side pistol, 2 to 18 the slots of the store's list (store element e at slot
// e + 2; slot 2 the default rifle, 5 the main weapon), among them the level's own two: 6 the
// mounted gun and 15 the rifle handed back after leaving it. Then 19 the knife and 20 the
// grenade. The store's list takes its weapons' names and magazines from this table.

#include <span>
#include <string_view>

namespace engine {
class WeaponInventory;
}

enum class WeaponKind { Hand, Knife, Pistol, Smg, Rifle, Shotgun, Sniper, MachineGun, Mounted, Grenade };

struct WeaponSpec {
    std::string_view name;
    WeaponKind kind;
    float damage;
    float fireRate;  // seconds between shots
    int magazine;
    int reserve;  // rounds carried beside the magazine (grenades: none until the level gives some)
    float reloadTime;
    float range;
    bool ownedAtStart;
};

class WeaponCatalogue {
public:
    static constexpr int kUnarmedSlot = 0;
    static constexpr int kSideWeaponSlot = 1;
    static constexpr int kDefaultWeaponSlot = 2;
    static constexpr int kMountedGunSlot = 6;
    static constexpr int kHandBackSlot = 15;
    // The store's list covers slots kDefaultWeaponSlot to kDefaultWeaponSlot + kStoreSlots - 1.
    static constexpr int kStoreSlots = 17;
    static constexpr int kKnifeSlot = kDefaultWeaponSlot + kStoreSlots;
    static constexpr int kGrenadeSlot = kKnifeSlot + 1;

    // Every slot, in slot order.
    static std::span<const WeaponSpec> Slots();
    // Fills an empty inventory with every slot and makes the grenade slot its grenade.
    static void Stock(engine::WeaponInventory& inventory);
};
