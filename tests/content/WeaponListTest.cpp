#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/WeaponCatalogue.h"
#include "content/WeaponList.h"
#include "menus/InventoryManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"
#include "support/FreshConstants.h"

namespace {

constexpr float kStartingGold = 1000.0f;
constexpr int kToBuy = 14;

bool LevelSlot(int slot) { return slot == WeaponCatalogue::kMountedGunSlot || slot == WeaponCatalogue::kHandBackSlot; }

// The store's list goes in step with the player's weapons: element e is slot e + 2, up to the
// slot before the knife; only the level's two fixed slots are kept out of the store.
TEST(WeaponListTest, ElementsNameThePlayersStoreSlotsAndKeepTheLevelsOwnOutOfTheStore) {
    const auto elements = WeaponList::Elements();
    ASSERT_EQ(elements.size() + WeaponCatalogue::kDefaultWeaponSlot, std::size_t{WeaponCatalogue::kKnifeSlot});
    const auto slots = WeaponCatalogue::Slots();
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const int slot = static_cast<int>(e) + WeaponCatalogue::kDefaultWeaponSlot;
        const _StoreElementProperties& element = elements[e];
        const WeaponSpec& weapon = slots[static_cast<std::size_t>(slot)];
        EXPECT_EQ(element._Name, weapon.name) << e;
        EXPECT_EQ(element._ClipSize, std::to_string(weapon.magazine)) << e;
        EXPECT_EQ(element.inStore, !LevelSlot(slot)) << e;
        if (!element.inStore) continue;
        EXPECT_EQ(weapon.ownedAtStart, e == 0) << e;
        EXPECT_FALSE(element._WeaponType.empty()) << e;
        for (const float bar : {element.Accuracy, element.Damage, element.ClipSize, element.Range}) {
            EXPECT_GT(bar, 0.0f) << e;
            EXPECT_LE(bar, 1.0f) << e;
        }
    }
    EXPECT_EQ(slots[WeaponCatalogue::kGrenadeSlot].kind, WeaponKind::Grenade);
    EXPECT_EQ(slots.size(), std::size_t{WeaponCatalogue::kGrenadeSlot} + 1);
}

// Fourteen weapons to buy, none free by the gem button (which every locked weapon offers): the
// first within the starting gold, the gold prices climbing along the list, none for gems only
// (the game has no source of gems, so each must be within reach of gold).
TEST(WeaponListTest, PricesMakeALadderFromTheStartingGold) {
    const auto elements = WeaponList::Elements();
    EXPECT_FALSE(elements[0].isGold);
    int toBuy = 0;
    int gemsOnly = 0;
    float lastGold = 0.0f;
    for (std::size_t e = 1; e < elements.size(); ++e) {
        const _StoreElementProperties& element = elements[e];
        if (!element.inStore) continue;
        ++toBuy;
        EXPECT_GT(element._PriceGems, 0.0f) << e;
        EXPECT_GT(element._PriceGold, lastGold) << e;
        EXPECT_EQ(element._PriceGold <= kStartingGold, toBuy == 1) << e;
        lastGold = element._PriceGold;
        if (element.isGold) ++gemsOnly;
    }
    EXPECT_EQ(toBuy, kToBuy);
    EXPECT_EQ(gemsOnly, 0);
}

// The inventory over the real list: paging once round from the rifle and buying each weapon with
// gold alone completes the three purchase challenges, and owns every store weapon.
TEST(WeaponListTest, BuyingEveryStoreWeaponCompletesThePurchaseChallenges) {
    engine::Engine engine;
    test::ResetConstants();
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    int popups = 0;
    engine::Resources::Register("Menus/ChallangeCompleted", [&popups] {
        ++popups;
        return engine::GameObject::Create("ChallangeCompleted");
    });
    engine::Prefs().SetInt(Keys::TotalGold, 1'000'000);
    InventoryManager& inventory = *engine::GameObject::Create("Inventory")->AddComponent<InventoryManager>();
    inventory.StoreElements = WeaponList::Elements();
    engine.Step(0.02);
    ASSERT_EQ(inventory.StoreWeaponCount(), kToBuy + 1);

    int bought = 0;
    for (inventory.Next(); inventory.Index != 0; inventory.Next()) {
        ASSERT_TRUE(inventory.isBuy) << inventory.Index;
        inventory.Buy();
        ASSERT_FALSE(inventory.isBuy) << inventory.Index;
        ++bought;
    }
    EXPECT_EQ(bought, kToBuy);
    EXPECT_EQ(popups, 3);
    for (const int challenge : {6, 13, 21}) EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng(challenge), 0), 1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_gunbuy, -1), 0);
    for (std::size_t e = 0; e < inventory.StoreElements.size(); ++e) {
        const int lock = engine::Prefs().GetInt(Keys::PlayerLock(static_cast<int>(e)), 0);
        EXPECT_EQ(lock, inventory.StoreElements[e].inStore ? 1 : 0) << e;
    }
}

}  // namespace
