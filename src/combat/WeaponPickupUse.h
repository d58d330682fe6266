#pragma once
// WeaponPickupUse: what one use of a weapon pickup did, as the pickup announces it.

struct WeaponPickupUse {
    int weaponNumber = 0;
    int ammoBefore = 0;  // the weapon's reserve before and after the use
    int ammoAfter = 0;
    bool granted = false;   // the weapon joined the inventory
    int droppedSlot = -1;   // the weapon that made room, -1 when none had to
    bool consumed = false;  // the pickup went away
};
