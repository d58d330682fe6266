#include "content/WeaponList.h"

#include <array>
#include <string>
#include <string_view>

#include "content/WeaponCatalogue.h"

namespace {

struct Offer {
    float priceGold;
    float priceGems;
    bool gemsOnly;
    float accuracy, damage, clipSize, range;  // the store's bars, 0 to 1
};

// One of the level's own weapons: no price, no bars, never offered.
constexpr Offer kLevelWeapon{};

// Element by element (the catalogue's slot in the comment): gold price, gem price, gems only,
// then the bars: accuracy, damage, magazine, range. Every weapon to buy has a gem price above
// 0, as the gem button is offered for each of them. The game has no source of gems, so none is
// sold for gems only: every weapon, and with them every purchase challenge, can be earned.
constexpr std::array<Offer, WeaponCatalogue::kStoreSlots> kOffers{{
    {0.0f, 0.0f, false, 0.60f, 0.35f, 0.55f, 0.60f},        // 2 Assault Rifle, owned
    {750.0f, 30.0f, false, 0.45f, 0.25f, 0.60f, 0.35f},     // 3 Compact SMG
    {1800.0f, 25.0f, false, 0.30f, 0.85f, 0.20f, 0.15f},    // 4 Pump Shotgun
    {2500.0f, 120.0f, false, 0.80f, 0.50f, 0.45f, 0.75f},   // 5 Battle Rifle
    kLevelWeapon,                                           // 6 Mounted Gun
    {3000.0f, 130.0f, false, 0.55f, 0.65f, 0.15f, 0.40f},   // 7 Heavy Revolver
    {3500.0f, 140.0f, false, 0.70f, 0.40f, 0.55f, 0.65f},   // 8 Carbine
    {4000.0f, 160.0f, false, 0.35f, 0.80f, 0.30f, 0.20f},   // 9 Auto Shotgun
    {4200.0f, 170.0f, false, 0.55f, 0.30f, 0.55f, 0.45f},   // 10 Silenced SMG
    {5000.0f, 200.0f, false, 0.75f, 0.45f, 0.55f, 0.70f},   // 11 Bullpup Rifle
    {6000.0f, 240.0f, false, 0.85f, 0.70f, 0.25f, 0.85f},   // 12 Marksman Rifle
    {7000.0f, 280.0f, false, 0.95f, 0.90f, 0.10f, 0.95f},   // 13 Sniper Rifle
    {8000.0f, 320.0f, false, 0.40f, 0.45f, 0.90f, 0.65f},   // 14 Light Machine Gun
    kLevelWeapon,                                           // 15 Rifle, handed back
    {10000.0f, 400.0f, false, 0.95f, 1.00f, 0.10f, 1.00f},  // 16 Anti-Materiel Rifle
    {12000.0f, 450.0f, false, 0.30f, 0.40f, 1.00f, 0.55f},  // 17 Storm Minigun
    {15000.0f, 600.0f, false, 0.85f, 0.55f, 0.65f, 0.80f},  // 18 Golden Rifle
}};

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
        default:
            return "";
    }
}

bool IsLevelSlot(int slot) {
    return slot == WeaponCatalogue::kMountedGunSlot || slot == WeaponCatalogue::kHandBackSlot;
}

}  // namespace

std::vector<_StoreElementProperties> WeaponList::Elements() {
    std::vector<_StoreElementProperties> elements;
    for (int e = 0; e < WeaponCatalogue::kStoreSlots; ++e) {
        const int slot = e + WeaponCatalogue::kDefaultWeaponSlot;
        const WeaponSpec& weapon = WeaponCatalogue::Slots()[static_cast<std::size_t>(slot)];
        const Offer& offer = kOffers[static_cast<std::size_t>(e)];
        _StoreElementProperties& element = elements.emplace_back();
        element.inStore = !IsLevelSlot(slot);
        element.isGold = offer.gemsOnly;
        element.isGems = offer.gemsOnly;
        element._Name = weapon.name;
        element._PriceGold = offer.priceGold;
        element._PriceGems = offer.priceGems;
        element._WeaponType = TypeLabel(weapon.kind);
        element._ClipSize = std::to_string(weapon.magazine);
        element._TotalClipSize = std::to_string(weapon.reserve);
        element.Accuracy = offer.accuracy;
        element.Damage = offer.damage;
        element.ClipSize = offer.clipSize;
        element.Range = offer.range;
    }
    return elements;
}
