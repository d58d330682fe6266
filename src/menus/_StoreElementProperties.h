#pragma once
// _StoreElementProperties: one weapon of the inventory's list. The element at index e stands for
// slot WeaponSlots::SlotOfElement(e) of the player's weapon inventory; its stats only feed the
// store's bars (0 to 1), the weapon's real figures are the player template's. The list also covers the level's own
// weapon slots (the mounted gun, the weapon handed back after it) so that indices keep to slots;
// those elements are marked not in the store and the inventory never offers them.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct _StoreElementProperties {
    // False for an element that stands for one of the level's fixed weapon slots: it is never
    // shown, sold, equipped or counted.
    bool inStore = true;
    // While locked, a gold-marked element offers no gold purchase: it is bought with gems.
    bool isGold = false;
    bool isGems = false;
    std::string _Name;
    float _PriceGold = 0.0f;
    float _PriceGems = 0.0f;
    // The weapon's display object, shown while the element is selected.
    engine::Ref<engine::GameObject> _Element;
    std::string _WeaponType;
    std::string _ClipSize;
    std::string _TotalClipSize;
    float Accuracy = 0.0f;
    float Damage = 0.0f;
    float ClipSize = 0.0f;
    float Range = 0.0f;
};
