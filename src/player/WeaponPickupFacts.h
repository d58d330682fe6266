#pragma once
// WeaponPickupFacts: what a weapon lying in the level tells the player's use ray about itself
// when asked by the message "DescribeWeaponPickup" (the argument is a pointer to this record):
// the inventory weapon it grants, whether it goes on use, and its own reticle sprite.

#include <string>
#include <string_view>

struct WeaponPickupFacts {
    static constexpr std::string_view kMessage = "DescribeWeaponPickup";

    bool answered = false;
    int weaponNumber = 0;
    bool removeOnUse = true;
    const std::string* reticle = nullptr;  // the pickup's own sprite, empty when not set
};
