/*
 * Turns the catalogue's rows into a list of display elements for the store. Each pass maps an
 * element number to its weapon slot, reads that row and fills one new element, so an element's
 * index in the result is the number SlotOfElement turns back into a slot.
 */
#include "content/WeaponList.h"

#include <string>
#include <string_view>

#include "content/WeaponCatalogue.h"
#include "profile/WeaponSlots.h"

namespace {

std::string_view TypeLabel(WeaponKind kind) {
    switch (kind) {
        case WeaponKind::Pistol:
            return "Pistol";
        case WeaponKind::Smg:
            return "SMG";
        case WeaponKind::Rifle:
            return "Rifle";
        case WeaponKind::Shotgun:
            return "Shotgun";
        case WeaponKind::Sniper:
            return "Sniper";
        case WeaponKind::MachineGun:
            return "Machine Gun";
        case WeaponKind::Mounted:
            return "Mounted";
        // Hand, Knife and Grenade fall through to here and are listed with no type text.
        default:
            return "";
    }
}

}  // namespace

std::vector<_StoreElementProperties> WeaponList::Elements() {
    std::vector<_StoreElementProperties> elements;
    for (int e = 0; e < WeaponSlots::kStoreElements; ++e) {
        const WeaponRow& weapon = WeaponCatalogue::Rows()[static_cast<std::size_t>(WeaponSlots::SlotOfElement(e))];
        // A level weapon is listed with no price and empty bars.
        const StoreOffer offer = weapon.offer.value_or(StoreOffer{});
        _StoreElementProperties& element = elements.emplace_back();
        element.inStore = weapon.offer.has_value();
        // Both flags follow gemsOnly: the inventory hides its gold button and refuses a gold
        // purchase when isGold is set.
        element.isGold = offer.gemsOnly;
        element.isGems = offer.gemsOnly;
        element._Name = weapon.name;
        element._PriceGold = offer.priceGold;
        element._PriceGems = offer.priceGems;
        element._WeaponType = TypeLabel(weapon.kind);
        // The underscored sizes are round counts shown as text; ClipSize below is the bar's 0 to 1
        // value.
        element._ClipSize = std::to_string(weapon.magazine);
        element._TotalClipSize = std::to_string(weapon.reserve);
        element.Accuracy = offer.accuracy;
        element.Damage = offer.damage;
        element.ClipSize = offer.clipSize;
        element.Range = offer.range;
    }
    return elements;
}
