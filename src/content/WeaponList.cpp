#include "content/WeaponList.h"

#include <array>
#include <string_view>

namespace {

struct Row {
    std::string_view name;
    std::string_view type;
    std::string_view clip;
    std::string_view totalClip;
    float priceGold;
    float priceGems;
    bool gemsOnly;
    float accuracy, damage, clipSize, range;  // the store's bars, 0 to 1
};

// name, type, magazine, total ammunition, gold price, gem price, gems only, then the bars:
// accuracy, damage, magazine, range. Every weapon to buy has a gem price above 0, as the gem
// button is offered for each of them.
constexpr std::array<Row, 4> kRows{{
    {"Assault Rifle", "Rifle", "30", "180", 0.0f, 0.0f, false, 0.60f, 0.35f, 0.55f, 0.60f},
    {"Compact SMG", "SMG", "32", "192", 750.0f, 30.0f, false, 0.45f, 0.25f, 0.60f, 0.35f},
    {"Pump Shotgun", "Shotgun", "8", "40", 1800.0f, 25.0f, true, 0.30f, 0.85f, 0.20f, 0.15f},
    {"Battle Rifle", "Rifle", "25", "150", 2500.0f, 120.0f, false, 0.80f, 0.50f, 0.45f, 0.75f},
}};

}  // namespace

std::vector<_StoreElementProperties> WeaponList::Elements() {
    std::vector<_StoreElementProperties> elements;
    for (const Row& row : kRows) {
        _StoreElementProperties& element = elements.emplace_back();
        element.isGold = row.gemsOnly;
        element.isGems = row.gemsOnly;
        element._Name = row.name;
        element._PriceGold = row.priceGold;
        element._PriceGems = row.priceGems;
        element._WeaponType = row.type;
        element._ClipSize = row.clip;
        element._TotalClipSize = row.totalClip;
        element.Accuracy = row.accuracy;
        element.Damage = row.damage;
        element.ClipSize = row.clipSize;
        element.Range = row.range;
    }
    return elements;
}
