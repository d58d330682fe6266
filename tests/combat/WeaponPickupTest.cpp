// Weapon pickups: topping up an owned weapon, granting a new one, making room in a full
// inventory, permanent pickups and the lifetime rule.
#include "combat/WeaponPickup.h"

#include "PickupFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "profile/WeaponSlots.h"

using engine::GameObject;

namespace {

// Pickups are found by object name, so the helpers assume that one lies in the level at a time.
// Tests that lay several call Clear between them, which also resets the record of started sounds
// that Played counts.
class WeaponPickupTest : public test::PickupTest {
protected:
    // A pickup of weapon `weaponNumber` lying in the level, after its first frame.
    WeaponPickup* Lying(int weaponNumber, bool removeOnUse = true, float removeTime = 30.0f) {
        GameObject* item = GameObject::Create("WeaponPickup");
        item->transform().SetPosition({0, 0.5f, 5});
        auto* pickup = item->AddComponent<WeaponPickup>();
        // The fields are filled in before the step below, so the pickup's first frame already sees
        // its weapon, lifetime and sounds.
        pickup->weaponNumber = weaponNumber;
        pickup->removeOnUse = removeOnUse;
        pickup->removeTime = removeTime;
        pickup->pickupSound = engine::AudioClip::Create("pickup", 0.2f);
        pickup->fullSound = engine::AudioClip::Create("full", 0.2f);
        engine.Step(0.02);
        return pickup;
    }
    bool Lies() const { return GameObject::Find("WeaponPickup") != nullptr; }
    void Clear() {
        if (GameObject* item = GameObject::Find("WeaponPickup")) engine::Object::Destroy(item);
        // The step lets the destruction take effect; without it the next Lies could still find the
        // old item.
        engine.Step(0.02);
        engine::AudioSystem::Current().ClearStarted();
    }
};

TEST_F(WeaponPickupTest, AnOwnedWeaponGetsOneMagazineUpToItsMaximumAndAFullOneSoundsFull) {
    engine::WeaponUnit& rifle = Unit(engine::PlayerBuilder::kRifleSlot);
    rifle.owned = true;
    rifle.bulletsPerClip = 30;
    rifle.maxAmmo = 120;
    // One magazine is 30 rounds: 60 becomes 90, 100 would become 130 but stops at the maximum of
    // 120, and 120 is already full, which adds the full sound.
    const struct {
        int before;
        int after;
        int full;
    } cases[] = {{60, 90, 0}, {100, 120, 0}, {120, 120, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Clearing at the top of the loop also covers the first pass, where no pickup exists yet
        // and the lookup returns null.
        Clear();
        rifle.ammo = c.before;
        Lying(engine::PlayerBuilder::kRifleSlot)->PickUpItem();
        engine.Step(0.02);
        EXPECT_EQ(rifle.ammo, c.after);
        EXPECT_EQ(Played("full"), c.full);
        EXPECT_EQ(Played("pickup"), 1) << "the pickup sound plays in every case";
        EXPECT_FALSE(Lies()) << "consumed, even when full";
    }
}

TEST_F(WeaponPickupTest, AMeleeWeaponOrAPermanentPickupNeverTopsUp) {
    engine::WeaponUnit& knife = Unit(engine::PlayerBuilder::kKnifeSlot);
    knife.owned = true;
    // The swing delay is what sets the knife apart from a firearm. With its ammo at 0, any top-up
    // would show as a change.
    knife.meleeSwingDelay = 0.3f;
    knife.ammo = 0;
    Lying(engine::PlayerBuilder::kKnifeSlot)->PickUpItem();
    EXPECT_EQ(knife.ammo, 0);
    EXPECT_EQ(Played("full"), 1);

    // The knife's pickup must be gone first, or Lies at the end could find that one instead of the
    // permanent rifle pickup.
    Clear();
    engine::WeaponUnit& rifle = Unit(engine::PlayerBuilder::kRifleSlot);
    rifle.owned = true;
    rifle.ammo = 10;
    Lying(engine::PlayerBuilder::kRifleSlot, false)->PickUpItem();
    engine.Step(0.02);
    EXPECT_EQ(rifle.ammo, 10);
    EXPECT_TRUE(Lies());
}

TEST_F(WeaponPickupTest, ANewWeaponIsGrantedSelectedAndCounted) {
    engine::WeaponUnit& smg = Unit(5);
    // An owned weapon would take the top-up path instead, and totalWeapons would not rise.
    ASSERT_FALSE(smg.owned);
    const int before = inventory->totalWeapons;
    Lying(5)->PickUpItem();
    // Selecting a weapon is a coroutine that needs frames, so the selection is checked only after
    // a second.
    engine.RunFor(1.0);
    EXPECT_TRUE(smg.owned);
    EXPECT_FALSE(smg.dropWillDupe);
    EXPECT_EQ(inventory->currentWeapon, 5);
    EXPECT_EQ(inventory->totalWeapons, before + 1);
    EXPECT_FALSE(Lies());
}

// A full inventory: owned weapons at 0 (fists, not droppable), 1 and 4 (droppable) and at the
// selected slot; the new weapon is slot 6.
class FullInventory : public WeaponPickupTest {
protected:
    // The order matters: ownership is set first, then the total is recounted, and the limit is set
    // to that total so that no room is left. Selecting 3 makes slots 0, 1, 3 and 4 owned. The
    // flags of every slot are rewritten, so a test can call this again after an exchange.
    void Fill(int selected, bool selectedDroppable) {
        for (int slot = 0; slot < static_cast<int>(inventory->weaponOrder.size()); ++slot) {
            engine::WeaponUnit& unit = Unit(slot);
            unit.owned = slot == 0 || slot == 1 || slot == 4 || slot == selected;
            unit.droppable = slot == 1 || slot == 4 || (slot == selected && selectedDroppable);
            unit.dropWillDupe = false;
            unit.meleeSwingDelay = 0.0f;
        }
        inventory->UpdateTotalWeapons();
        inventory->maxWeapons = inventory->totalWeapons;
        inventory->StartCoroutine(inventory->SelectWeapon(selected, false, false));
        engine.RunFor(1.0);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
        ASSERT_EQ(inventory->currentWeapon, selected);
    }
};

TEST_F(FullInventory, ANotDroppableSelectionDropsTheNextDroppableWeaponWrappingToTheStart) {
    // From slot 3 the search upward meets 4 at once. From 5 it finds nothing droppable up to the
    // end, starts again at 0, passes the fists and stops at 1.
    const struct {
        int selected;
        int dropped;
    } cases[] = {{3, 4}, {5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        Clear();
        Fill(c.selected, false);
        WeaponPickup* pickup = Lying(6);
        pickup->PickUpItem();
        // The choice is read before another frame runs, because the pickup is consumed and its
        // object may be gone afterwards.
        EXPECT_EQ(pickup->weaponToDrop, c.dropped);
        engine.RunFor(1.0);
        EXPECT_FALSE(Unit(c.dropped).owned);
        EXPECT_TRUE(Unit(c.selected).owned);
        EXPECT_TRUE(Unit(0).owned) << "fists never go";
        EXPECT_TRUE(Unit(6).owned);
        EXPECT_EQ(inventory->currentWeapon, 6);
    }
}

TEST_F(FullInventory, ADroppableSelectionIsDroppedIntoTheWorldAndTheNewWeaponSelected) {
    Fill(3, true);
    bool dropped = false;
    // The template's factory sets the flag, so it records whether a copy of the old weapon was
    // really created in the world.
    Unit(3).dropTemplate = engine::Template("DroppedRifle", [&dropped] {
        dropped = true;
        return GameObject::Create("DroppedRifle");
    });
    Lying(6)->PickUpItem();
    engine.RunFor(1.0);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(Unit(3).owned);
    EXPECT_EQ(inventory->currentWeapon, 6);
}

TEST_F(FullInventory, APermanentPickupTakesTheWeaponAwayWithoutACopyAndStays) {
    Fill(3, true);
    bool dropped = false;
    Unit(3).dropTemplate = engine::Template("DroppedRifle", [&dropped] {
        dropped = true;
        return GameObject::Create("DroppedRifle");
    });
    Lying(6, false)->PickUpItem();
    engine.RunFor(1.0);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(Unit(3).owned);
    EXPECT_TRUE(Unit(6).owned);
    // The flag is the counterpart of the consumed pickup, which leaves it false: here the source
    // of the weapon still lies in the level.
    EXPECT_TRUE(Unit(6).dropWillDupe);
    EXPECT_TRUE(Lies());
}

TEST_F(FullInventory, WithNoDroppableWeaponNothingIsTakenOut) {
    Fill(3, false);
    Unit(1).owned = false;
    Unit(4).owned = false;
    // Giving up slots 1 and 4 would open two free places, so the total and the limit are computed
    // again. Slots 0 and 3 remain, neither droppable, and the new weapon is granted on top of
    // them, one more than were owned when the limit was set.
    inventory->UpdateTotalWeapons();
    inventory->maxWeapons = inventory->totalWeapons;
    Lying(6)->PickUpItem();
    engine.RunFor(1.0);
    EXPECT_TRUE(Unit(0).owned);
    EXPECT_TRUE(Unit(3).owned);
    EXPECT_TRUE(Unit(6).owned);
}

TEST_F(WeaponPickupTest, ItLastsItsLifetimeInAGameplayModeAndStaysInModeZero) {
    for (const int mode : {0, 1, 4}) {
        SCOPED_TRACE(mode);
        Clear();
        // The mode is set before the pickup exists, so its first frame already runs under it.
        Constants.selectedMode = mode;
        Lying(5, true, 2.0f);
        EXPECT_EQ(Constants.currentWeapon, WeaponSlots::kDefaultWeapon);
        // The lifetime is 2 seconds. With the frame inside Lying, about 1.82 seconds have passed
        // here and about 2.12 after the next run, which brackets the limit from both sides.
        engine.RunFor(1.8);
        EXPECT_TRUE(Lies());
        engine.RunFor(0.3);
        EXPECT_EQ(Lies(), mode == 0);
    }
}

TEST_F(WeaponPickupTest, WalkingIntoItUsesItAndAWeaponNumberOutsideTheInventoryGivesNothing) {
    // Slot 99 is past the end of the weapon order. The pickup has to stay and make no sound,
    // rather than be used up for nothing.
    WeaponPickup* nothing = Lying(99);
    nothing->PickUpItem();
    engine.Step(0.02);
    EXPECT_TRUE(Lies());
    EXPECT_EQ(Played("pickup"), 0);

    Clear();
    WeaponPickup* pickup = Lying(5);
    // The pickup gets a trigger and the player is moved onto it, so the use has to come from the
    // contact; PickUpItem is not called here.
    pickup->gameObject().AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    root->transform().SetPosition(pickup->transform().position());
    engine.RunFor(0.2);
    EXPECT_TRUE(Unit(5).owned);
    EXPECT_FALSE(Lies());
}

}  // namespace
