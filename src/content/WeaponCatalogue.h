#pragma once
// WeaponCatalogue: the player's weapons, one row per slot in slot order (the fixed slots are
// WeaponSlots'). A row holds what the level's inventory needs and, for a weapon the store sells,
// its offer; the inventory's stock and the store's list both derive from these rows.

#include <optional>
#include <span>
#include <string_view>

#include "platform/framework/WeaponKind.h"

namespace engine {
class WeaponInventory;
}

using engine::WeaponKind;

// What the store shows of a weapon it sells.
struct StoreOffer {
    float priceGold = 0.0f;
    float priceGems = 0.0f;
    bool gemsOnly = false;
    float accuracy = 0.0f, damage = 0.0f, clipSize = 0.0f, range = 0.0f;  // the store's bars, 0 to 1
};

struct WeaponRow {
    int slot;
    std::string_view name;
    WeaponKind kind;
    float damage;
    float fireRate;  // seconds between shots
    int magazine;
    int reserve;  // rounds carried beside the magazine (grenades: none until the level gives some)
    float reloadTime;
    float range;
    bool ownedAtStart;
    std::optional<StoreOffer> offer;  // none: not in the store
};

class WeaponCatalogue {
public:
    // Every slot's row; row n is slot n.
    static std::span<const WeaponRow> Rows();
    // Fills an empty inventory with every slot and makes the grenade slot its grenade.
    static void Stock(engine::WeaponInventory& inventory);
};
