#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/WeaponCatalogue.h"
#include "content/WeaponList.h"
#include "menus/InventoryManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/ChallengeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponSlots.h"
#include "support/FreshConstants.h"

namespace {

constexpr float kStartingGold = 1000.0f;
constexpr int kToBuy = 14;

// Every weapon the store sells shows a type and four bars that have something to fill.
TEST(WeaponListTest, EveryStoreElementShowsItsTypeAndFourBars) {
    const auto elements = WeaponList::Elements();
    ASSERT_EQ(elements.size(), std::size_t{WeaponSlots::kStoreElements});
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const _StoreElementProperties& element = elements[e];
        if (!element.inStore) continue;
        EXPECT_FALSE(element._WeaponType.empty()) << element._Name;
        for (const float bar : {element.Accuracy, element.Damage, element.ClipSize, element.Range}) {
            EXPECT_GT(bar, 0.0f) << element._Name;
            EXPECT_LE(bar, 1.0f) << element._Name;
        }
    }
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

// The challenges the purchase ladder completes, in the order it completes them.
std::vector<int> PurchaseChallenges() {
    std::vector<int> challenges;
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        if (std::ranges::any_of(row.goals, [](const LadderGoal& goal) { return goal.ladder == Keys::Chlng_gunbuy; }))
            challenges.push_back(row.number);
    }
    return challenges;
}

// What a level carries of each row: a full magazine, the row's reserve, and room for twice that
// reserve (the grenade slot holds up to the carried-grenade cap instead).
TEST(WeaponListTest, AStockedInventoryCarriesEachRowsAmmunitionCappedAtTwiceItsReserve) {
    engine::Engine engine;
    auto& level = *engine::GameObject::Create("FPS Weapons")->AddComponent<engine::WeaponInventory>();
    WeaponCatalogue::Stock(level);
    for (const WeaponRow& row : WeaponCatalogue::Rows()) {
        const engine::WeaponUnit* unit = level.UnitAt(row.slot);
        ASSERT_NE(unit, nullptr) << row.name;
        EXPECT_EQ(unit->bulletsLeft, row.magazine) << row.name;
        EXPECT_EQ(unit->ammo, row.reserve) << row.name;
        if (row.slot == WeaponSlots::kGrenade) {
            EXPECT_TRUE(unit->grenade);
            EXPECT_GT(unit->maxAmmo, 0);
        } else {
            EXPECT_EQ(unit->maxAmmo, 2 * row.reserve) << row.name;
        }
    }
}

// The inventory over the real list, beside a level's inventory stocked from the same rows:
// paging once round from the rifle reaches every weapon row the store sells; buying each with
// gold alone and equipping it makes the level carry that very weapon, and the purchases
// complete every stage of the purchase ladder.
TEST(WeaponListTest, PagingOnceRoundBuysAndEquipsEveryStoreRowAsTheWeaponOfItsSlot) {
    engine::Engine engine;
    test::ResetConstants();
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    int popups = 0;
    engine::Resources::Register("Menus/ChallangeCompleted", [&popups] {
        ++popups;
        return engine::GameObject::Create("ChallangeCompleted");
    });
    engine::Prefs().SetInt(Keys::TotalGold, 1'000'000);
    auto& level = *engine::GameObject::Create("FPS Weapons")->AddComponent<engine::WeaponInventory>();
    WeaponCatalogue::Stock(level);
    InventoryManager& inventory = *engine::GameObject::Create("Inventory")->AddComponent<InventoryManager>();
    inventory.StoreElements = WeaponList::Elements();
    engine.Step(0.02);

    std::set<std::string> reached;
    int bought = 0;
    do {
        const std::string name = inventory.StoreElements[static_cast<std::size_t>(inventory.Index)]._Name;
        if (inventory.isBuy) {
            inventory.Buy();
            ASSERT_FALSE(inventory.isBuy) << name;
            ++bought;
        }
        inventory.EquipWeapon();
        const int slot = engine::Prefs().GetInt(Keys::PrimaryWeaponIndex, -1);
        const engine::WeaponUnit* carried = level.UnitAt(slot);
        ASSERT_NE(carried, nullptr) << name;
        EXPECT_EQ(carried->gameObject().name(), name);
        EXPECT_TRUE(WeaponCatalogue::Rows()[static_cast<std::size_t>(slot)].offer.has_value()) << name;
        reached.insert(name);
        inventory.Next();
    } while (inventory.Index != 0);

    std::set<std::string> sold;
    for (const WeaponRow& row : WeaponCatalogue::Rows()) {
        if (row.offer) sold.emplace(row.name);
    }
    EXPECT_EQ(reached, sold);
    EXPECT_EQ(bought, kToBuy);
    const std::vector<int> purchaseChallenges = PurchaseChallenges();
    EXPECT_EQ(popups, static_cast<int>(purchaseChallenges.size()));
    for (const int challenge : purchaseChallenges) EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng(challenge), 0), 1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_gunbuy, -1), 0);
    for (std::size_t e = 0; e < inventory.StoreElements.size(); ++e) {
        const int lock = engine::Prefs().GetInt(Keys::PlayerLock(static_cast<int>(e)), 0);
        EXPECT_EQ(lock, inventory.StoreElements[e].inStore ? 1 : 0) << e;
    }
}

}  // namespace
