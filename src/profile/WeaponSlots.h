#pragma once
// WeaponSlots: the numbers of the player's weapon slots that the game names, and how the
// store's list maps onto the slots. The profile stores both kinds of number (the carried weapon
// "PrimaryWeaponIndex" is a slot, "PlayerLock" and the marks count store elements), so every
// screen and the level session read them from here. The weapons in the slots are the content's.

class WeaponSlots {
public:
    static constexpr int kUnarmed = 0;
    static constexpr int kSideWeapon = 1;
    // The rifle owned from the start, carried when the profile names no other; the store's list
    // begins with it.
    static constexpr int kDefaultWeapon = 2;
    // The level's own two: the mounted gun and the rifle handed back after leaving it. They
    // stand in the store's list but are never sold.
    static constexpr int kMountedGun = 6;
    static constexpr int kHandBack = 15;
    // The store's list ends before the knife.
    static constexpr int kKnife = 19;
    static constexpr int kGrenade = 20;

    // Store element e stands for slot kDefaultWeapon + e, up to the slot before the knife.
    static constexpr int kStoreElements = kKnife - kDefaultWeapon;
    static constexpr int SlotOfElement(int element) { return element + kDefaultWeapon; }
    // Any stored slot is safe here: one before the list gives -1, one after it an element past
    // the list's end.
    static constexpr int ElementOfSlot(int slot) { return slot < kDefaultWeapon ? -1 : slot - kDefaultWeapon; }
};
