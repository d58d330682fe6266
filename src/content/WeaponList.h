#pragma once
// WeaponList: the inventory's store elements, element e standing for weapon slot e + 2 of the
// player (the catalogue's slots 2 to 5). Element 0 is the rifle owned from the start; the SMG is
// within reach of the starting gold, the shotgun is sold for gems only and the battle rifle is
// the dearest. The display objects are the inventory template's to attach.

#include <vector>

#include "menus/_StoreElementProperties.h"

class WeaponList {
public:
    static std::vector<_StoreElementProperties> Elements();
};
