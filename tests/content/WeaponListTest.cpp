#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "content/WeaponCatalogue.h"
#include "content/WeaponList.h"

namespace {

constexpr float kStartingGold = 1000.0f;

// The store's list goes in step with the player's weapons: element e is slot e + 2.
TEST(WeaponListTest, ElementsNameThePlayersStoreSlotsWithTheirMagazines) {
    const auto elements = WeaponList::Elements();
    ASSERT_EQ(elements.size(), 4u);
    const auto slots = WeaponCatalogue::Slots();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const WeaponSpec& weapon = slots[e + WeaponCatalogue::kDefaultWeaponSlot];
        EXPECT_EQ(elements[e]._Name, weapon.name) << e;
        EXPECT_EQ(elements[e]._ClipSize, std::to_string(weapon.magazine)) << e;
        EXPECT_EQ(elements[e]._TotalClipSize, std::to_string(weapon.reserve)) << e;
        EXPECT_FALSE(elements[e]._WeaponType.empty()) << e;
        for (const float bar : {elements[e].Accuracy, elements[e].Damage, elements[e].ClipSize, elements[e].Range}) {
            EXPECT_GT(bar, 0.0f) << e;
            EXPECT_LE(bar, 1.0f) << e;
        }
    }
    EXPECT_TRUE(slots[WeaponCatalogue::kDefaultWeaponSlot].ownedAtStart);
}

// One weapon within the starting gold, one for gems only, one dearer; none free by the gem
// button, which every locked weapon offers.
TEST(WeaponListTest, PricesMakeTheStoreWorthVisiting) {
    const auto elements = WeaponList::Elements();
    int affordable = 0;
    int gemsOnly = 0;
    int dearer = 0;
    for (std::size_t e = 1; e < elements.size(); ++e) {
        const _StoreElementProperties& element = elements[e];
        EXPECT_GT(element._PriceGems, 0.0f) << e;
        if (element.isGold) {
            ++gemsOnly;
        } else if (element._PriceGold <= kStartingGold) {
            ++affordable;
        } else {
            ++dearer;
        }
    }
    EXPECT_EQ(affordable, 1);
    EXPECT_EQ(gemsOnly, 1);
    EXPECT_EQ(dearer, 1);
    EXPECT_FALSE(elements[0].isGold);
}

}  // namespace
