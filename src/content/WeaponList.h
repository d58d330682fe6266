#pragma once
// WeaponList: the inventory's store elements, derived from the catalogue's rows: element e stands
// for weapon slot WeaponSlots::SlotOfElement(e), and rows without an offer (the level's mounted
// gun and hand-back rifle) are listed but marked not in the store. The display objects are the
// inventory template's to attach.

#include <vector>

#include "menus/_StoreElementProperties.h"

class WeaponList {
public:
    static std::vector<_StoreElementProperties> Elements();
};
