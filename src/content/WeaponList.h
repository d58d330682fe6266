#pragma once
// WeaponList: the inventory's store elements, element e standing for weapon slot e + 2 of the
// player (the catalogue's store slots). Each weapon's name, magazine, reserve and type come from
// the catalogue; this list adds what the store needs: prices and the stat bars. Elements 4 and
// 13 are the level's mounted gun and hand-back rifle and are not sold. Element 0 is the rifle
// owned from the start; of the fourteen to buy, the SMG is within reach of the starting gold,
// the others climb in gold price along the list and three are sold for gems only. The display
// objects are the inventory template's to attach.

#include <vector>

#include "menus/_StoreElementProperties.h"

class WeaponList {
public:
    static std::vector<_StoreElementProperties> Elements();
};
