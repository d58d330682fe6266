// The player's weapons: hitscan along the view, ammunition and reload timing, melee swings,
// switching slots and off-hand grenades.
#include "PlayerFixture.h"
#include "platform/framework/ThrownGrenade.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/SoldierBuilder.h"

using namespace engine;

namespace {

// These tests set ammunition, ownership or timing on a weapon unit, act through the input driver
// or a selection coroutine, and let engine time pass before checking the unit, the inventory and
// the targets. The constructor subscribes to weapon hits and then waits until the pistol is up, so
// each test body starts with a weapon that can fire. Hits are seen from two sides: a target
// records the damage it takes, while the fixture records which slot struck which collider. Timing
// checks sample between two expected events, so changing a delay can mean moving the samples too.
class Weapons : public test::PlayerTest {
protected:
    Weapons() {
        events().weaponHit.AddListener([this](WeaponUnit& weapon, const RaycastHit& hit) {
            // The report keeps a raw collider pointer, so compare it before the struck object is
            // destroyed.
            reported.push_back({weapon.weaponNumber, hit.collider.Get()});
        });
        engine.RunFor(0.6);  // the first weapon is up
    }
    // Runs a selection on another component, as the game's session does.
    void StartCoroutineOn(int slot) { session->StartCoroutine(inventory->SelectWeapon(slot, false, false)); }

    // An empty component that just owns coroutines. Stopping its routines therefore stops a
    // selection without touching those of the inventory or the weapons.
    class Runner final : public Component {};
    // This initializer runs after the base fixture has built the engine and before the constructor
    // body, so the object has a scene to live in.
    Runner* session = GameObject::Create("Session")->AddComponent<Runner>();
    struct Report {
        int slot;
        Collider* collider;
    };
    std::vector<Report> reported;
};

TEST_F(Weapons, FirstWeaponIsRaisedBeforePlay) {
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kPistolSlot);
    EXPECT_FALSE(inventory->switching);
    EXPECT_TRUE(Unit(PlayerBuilder::kPistolSlot).gameObject().activeSelf());
    EXPECT_FALSE(Unit(PlayerBuilder::kKnifeSlot).gameObject().activeSelf());
    EXPECT_EQ(inventory->totalWeapons, 1);  // the hands and the knife do not count
}

TEST_F(Weapons, HitscanStrikesWhatLiesAlongTheViewWithinRange) {
    struct Case {
        const char* name;
        float distance;
        bool wall;  // a wall halfway
        bool struck;
    };
    const Case cases[] = {
        {"in range", 10.0f, false, true},
        {"past range", 101.0f, false, false},
        {"behind a wall", 10.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Target* target = TargetAhead(c.distance);
        GameObject* wall = c.wall ? Box(Vector3(0, kEye, c.distance / 2), Vector3(4, 4, 0.2f), "Wall") : nullptr;
        // Reports pile up over the cases, so the list is emptied before each shot to make the
        // count belong to this case alone.
        reported.clear();
        engine.Step(0.02);
        Tap(InputAction::Fire);

        ASSERT_EQ(target->hits.size(), c.struck ? 1u : 0u);
        ASSERT_EQ(reported.size(), c.struck ? 1u : 0u);
        if (c.struck) {
            const DamageHit& hit = target->hits[0];
            EXPECT_FLOAT_EQ(hit.damage, Unit(PlayerBuilder::kPistolSlot).damage);
            EXPECT_TRUE(hit.byPlayer);
            EXPECT_EQ(hit.attacker.Get(), &player->transform());
            EXPECT_NEAR(hit.direction.z, 1.0f, 1e-4f);
            EXPECT_EQ(reported[0].slot, PlayerBuilder::kPistolSlot);
            EXPECT_EQ(reported[0].collider, target->GetComponent<Collider>());
        }
        Object::Destroy(&target->gameObject());
        if (wall) Object::Destroy(wall);
        // Destroyed objects are deleted as frames pass. Without this run the last wall or target
        // could still stand in the line of the next shot.
        engine.RunFor(0.3);
    }
    // A round is spent whether or not it strikes: 12 in the full magazine less three shots leaves
    // 9.
    EXPECT_EQ(Unit(PlayerBuilder::kPistolSlot).bulletsLeft, 9);
}

TEST_F(Weapons, AShotOnASoldiersHeadGoesThroughItsHitZoneToItsHealth) {
    const SoldierBuilder builder;
    // The soldier stands on the floor 8 m ahead, which puts its head on the player's level line of
    // view.
    GameObject* soldier = builder.Build(Vector3(0, 0, 8));
    soldier->GetComponent<NpcBrain>()->SetEnabled(false);  // it holds still and does not shoot back
    auto* health = soldier->GetComponent<NpcHealth>();
    const float before = health->hitPoints;
    engine.Step(0.02);
    Tap(InputAction::Fire);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].collider->gameObject().name(), "Head") << "the capsule and aim-assist target let it through";
    // The zone scales the weapon's damage before it reaches the health, and comparing the
    // difference keeps the test independent of the soldier's starting hit points.
    EXPECT_FLOAT_EQ(before - health->hitPoints, Unit(PlayerBuilder::kPistolSlot).damage * builder.headMultiplier);
}

TEST_F(Weapons, AutomaticFireKeepsItsRateAndEmptiesIntoAReload) {
    WeaponUnit& rifle = Unit(PlayerBuilder::kRifleSlot);
    // Ownership comes first, since selecting a slot that is not owned is ignored and Hold would
    // run into its time limit.
    rifle.owned = true;
    rifle.bulletsLeft = 5;
    rifle.ammo = 40;
    Hold(PlayerBuilder::kRifleSlot);
    test::Target* target = TargetAhead(5.0f);

    input().PressAction(InputAction::Fire);
    // Stopping at 0.39 s keeps the fifth shot, due at 0.4 s, out of the count.
    engine.RunFor(0.39);  // shots at 0, 0.1, 0.2 and 0.3 seconds
    EXPECT_EQ(target->hits.size(), 4u);
    engine.RunFor(0.2);  // the fifth shot, then an empty click starts the reload
    input().ReleaseAction(InputAction::Fire);
    EXPECT_EQ(rifle.bulletsLeft, 0);
    EXPECT_TRUE(rifle.reloading);
    // One cycle fills this magazine, so the first cycle is already the last.
    EXPECT_TRUE(rifle.lastReload);

    // The reload began near 0.5 s and is about 0.1 s old here. This run stops roughly 0.1 s before
    // its end, and the next 0.3 s carries it past.
    engine.RunFor(rifle.reloadTime - 0.2);
    EXPECT_EQ(rifle.bulletsLeft, 0);  // rounds go in when the reload ends
    engine.RunFor(0.3);
    EXPECT_FALSE(rifle.reloading);
    EXPECT_EQ(rifle.bulletsLeft, 30);
    // The empty magazine takes 30 of the 40 rounds in reserve.
    EXPECT_EQ(rifle.ammo, 10);
    EXPECT_EQ(target->hits.size(), 5u);
}

TEST_F(Weapons, ReloadInCyclesStopsWhenTheReserveRunsOut) {
    WeaponUnit& pistol = Unit(PlayerBuilder::kPistolSlot);
    // Two rounds go in per cycle, with 5 in reserve: 6 becomes 8 with 3 left, then 10 with 1 left,
    // then 11 with none. The magazine ends short of its 12 because the reserve is spent.
    pistol.bulletsToReload = 2;
    pistol.reloadTime = 0.5f;
    pistol.bulletsLeft = 6;
    pistol.ammo = 5;
    Tap(InputAction::Reload);
    EXPECT_TRUE(pistol.reloading);
    EXPECT_FALSE(pistol.lastReload);

    const struct {
        double after;
        int loaded;
        // Describes the cycle now running: true after the second load, when one round remains for
        // the third, and false again once the reload is over.
        bool last;
    } cycles[] = {{0.5, 8, false}, {1.0, 10, true}, {1.5, 11, false}};
    double elapsed = 0.0;
    for (const auto& cycle : cycles) {
        // Samples fall 0.1 s after each cycle's end, at 0.6, 1.1 and 1.6 s. Subtracting the
        // elapsed time keeps that slack from adding up: the second run is 1.0 - 0.6 + 0.1 = 0.5 s.
        engine.RunFor(cycle.after - elapsed + 0.1);  // each cycle ends on a frame boundary
        elapsed = cycle.after + 0.1;
        EXPECT_EQ(pistol.bulletsLeft, cycle.loaded) << "after " << cycle.after;
        EXPECT_EQ(pistol.lastReload, cycle.last) << "after " << cycle.after;
    }
    EXPECT_EQ(pistol.ammo, 0);
    EXPECT_FALSE(pistol.reloading);
    Tap(InputAction::Fire);
    EXPECT_EQ(pistol.bulletsLeft, 10);  // firing works again once the reload ended
}

TEST_F(Weapons, SwitchingAwayStopsAReloadWithoutLoading) {
    WeaponUnit& pistol = Unit(PlayerBuilder::kPistolSlot);
    pistol.bulletsLeft = 2;
    Tap(InputAction::Reload);
    Hold(PlayerBuilder::kKnifeSlot);
    // Gives a reload that had survived the switch time to load its rounds.
    engine.RunFor(2.0);
    EXPECT_FALSE(pistol.reloading);
    EXPECT_EQ(pistol.bulletsLeft, 2);
    // The reserve is untouched because rounds leave it when a cycle completes, not when the reload
    // starts.
    EXPECT_EQ(pistol.ammo, 48);
}

TEST_F(Weapons, MeleeSwingLandsAfterItsDelayWithinReach) {
    Hold(PlayerBuilder::kKnifeSlot);
    test::Target* near = TargetAhead(1.2f);
    engine.Step(0.02);
    Tap(InputAction::Fire);
    EXPECT_TRUE(Unit(PlayerBuilder::kKnifeSlot).meleeActive);
    // The strike is not made in the frame of the press; the swing stays active until its delay has
    // run out.
    EXPECT_TRUE(near->hits.empty());
    engine.RunFor(0.3);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0].damage, 50.0f);
    EXPECT_FALSE(Unit(PlayerBuilder::kKnifeSlot).meleeActive);

    // The same target is moved, so its list still holds the first strike, and a count of one
    // afterwards means the second swing missed.
    near->gameObject().transform().SetPosition(Vector3(0, kEye, 3.0f));
    engine.RunFor(0.6);
    Tap(InputAction::Fire);
    engine.RunFor(0.3);
    EXPECT_EQ(near->hits.size(), 1u);  // out of reach
    // A swing that strikes nothing raises no hit event, so the one report is from the first swing.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(Weapons, SelectingASlotLowersSwitchesAndRaisesWithTheSwitchingFlag) {
    input().SelectWeapon(PlayerBuilder::kKnifeSlot);
    engine.Step(0.02);
    EXPECT_TRUE(inventory->switching);
    // The current slot changes between the two halves of the switch, not when the key is pressed.
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kPistolSlot);  // still lowering
    Tap(InputAction::Fire);
    EXPECT_EQ(Unit(PlayerBuilder::kPistolSlot).bulletsLeft, 12);  // no shot while switching

    // About 0.29 s after the selection the knife is in hand but still rising; by 0.54 s the switch
    // is over.
    engine.RunFor(0.25);
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kKnifeSlot);
    EXPECT_FALSE(Unit(PlayerBuilder::kPistolSlot).gameObject().activeSelf());
    EXPECT_TRUE(Unit(PlayerBuilder::kKnifeSlot).gameObject().activeSelf());
    EXPECT_TRUE(inventory->switching);  // raising
    engine.RunFor(0.25);
    EXPECT_FALSE(inventory->switching);
    EXPECT_EQ(inventory->CurrentUnit(), &Unit(PlayerBuilder::kKnifeSlot));

    input().SelectWeapon(PlayerBuilder::kRifleSlot);  // not owned
    // Longer than a whole switch, so a selection that had wrongly begun would have reached the
    // rifle by now.
    engine.RunFor(0.6);
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kKnifeSlot);
}

// A switch, a reload or a swing stopped halfway (its runner stops its routines or goes inactive)
// leaves nothing held: the weapon keys switch again and the weapon fires again.
TEST_F(Weapons, AStoppedSwitchReloadOrSwingLeavesTheWeaponUsable) {
    EXPECT_FALSE(inventory->switching);
    StartCoroutineOn(PlayerBuilder::kKnifeSlot);
    engine.Step(0.02);
    session->StopAllCoroutines();
    // Hold gives up after two seconds without failing, so the check after it is what catches a
    // switching flag left set.
    Hold(PlayerBuilder::kKnifeSlot);
    EXPECT_FALSE(inventory->switching) << "a switch run by the session, stopped";

    input().SelectWeapon(PlayerBuilder::kPistolSlot);
    engine.Step(0.02);
    ASSERT_TRUE(inventory->switching);
    // An inactive object's coroutines stop, which cuts the switch off partway without any call to
    // stop it.
    inventory->gameObject().SetActive(false);
    engine.Step(0.02);
    inventory->gameObject().SetActive(true);
    Hold(PlayerBuilder::kPistolSlot);
    EXPECT_FALSE(inventory->switching) << "a switch whose inventory went inactive";

    WeaponUnit& pistol = Unit(PlayerBuilder::kPistolSlot);
    // Leaves room in the magazine so that the reload can start.
    pistol.bulletsLeft = 2;
    Tap(InputAction::Reload);
    ASSERT_TRUE(pistol.reloading);
    pistol.StopAllCoroutines();
    // No frame runs between the stop and this check: the flag has to clear as the routine is torn
    // down, not at some later update.
    EXPECT_FALSE(pistol.reloading);
    Tap(InputAction::Fire);
    // Going from 2 to 1 shows both that the shot was fired and that the stopped reload had loaded
    // nothing.
    EXPECT_EQ(pistol.bulletsLeft, 1) << "the pistol fires after a stopped reload";

    Hold(PlayerBuilder::kKnifeSlot);
    WeaponUnit& knife = Unit(PlayerBuilder::kKnifeSlot);
    Tap(InputAction::Fire);
    ASSERT_TRUE(knife.meleeActive);
    knife.StopAllCoroutines();
    EXPECT_FALSE(knife.meleeActive);
    // Lets the time between swings pass, so the next press is not refused for coming too soon.
    engine.RunFor(0.6);
    Tap(InputAction::Fire);
    EXPECT_TRUE(knife.meleeActive) << "the knife swings after a stopped swing";
}

TEST_F(Weapons, LatestSelectionWins) {
    WeaponUnit& rifle = Unit(PlayerBuilder::kRifleSlot);
    rifle.owned = true;
    StartCoroutineOn(PlayerBuilder::kKnifeSlot);
    engine.Step(0.02);
    // The knife's selection is one frame old and still lowering the pistol. The newer one takes
    // over, and the knife must not be left active beside the rifle.
    StartCoroutineOn(PlayerBuilder::kRifleSlot);
    engine.RunFor(1.0);
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kRifleSlot);
    EXPECT_FALSE(inventory->switching);
    EXPECT_FALSE(Unit(PlayerBuilder::kKnifeSlot).gameObject().activeSelf());
}

TEST_F(Weapons, DroppingTheHeldWeaponRaisesTheNextOwnedOne) {
    WeaponUnit& rifle = Unit(PlayerBuilder::kRifleSlot);
    rifle.owned = true;
    rifle.dropTemplate = Template("Dropped Pistol", [] { return GameObject::Create("Dropped Pistol"); });
    // The total is a stored count, so setting the owned flag directly needs this call; DropWeapon
    // brings it up to date by itself.
    inventory->UpdateTotalWeapons();
    EXPECT_EQ(inventory->totalWeapons, 2);

    // The rifle is not in hand, so dropping it spawns its template and lowers the count while the
    // pistol stays held.
    inventory->DropWeapon(PlayerBuilder::kRifleSlot);
    EXPECT_EQ(inventory->totalWeapons, 1);
    EXPECT_NE(GameObject::Find("Dropped Pistol"), nullptr);
    // With the rifle already gone no counted weapon is left, so the search for the next one ends
    // at the bare hands.
    inventory->DropWeapon(PlayerBuilder::kPistolSlot);
    engine.RunFor(0.6);
    EXPECT_FALSE(Unit(PlayerBuilder::kPistolSlot).owned);
    EXPECT_EQ(inventory->totalWeapons, 0);
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kUnarmedSlot);  // wraps past the end
}

// Adds a count of throw events and fixes the grenade's values, so the blast and timing checks rest
// on numbers set here. The base constructor has already raised the pistol, which is the weapon a
// throw returns to.
class Grenades : public Weapons {
protected:
    Grenades() {
        events().grenadeThrown.AddListener([this] { ++thrown; });
        WeaponUnit& grenade = Unit(PlayerBuilder::kGrenadeSlot);
        grenade.ammo = 2;
        grenade.throwSpeed = 4.0f;
        grenade.fuseTime = 1.5f;
        grenade.explosion.damage = 100.0f;
        grenade.explosion.radius = 6.0f;
    }
    int thrown = 0;
};

TEST_F(Grenades, OffhandThrowExplodesAfterItsFuseAndReportsTheThrowOnce) {
    test::Target* inside = TargetAhead(3.0f);
    // Moved aside from the line straight ahead and down onto the floor, well inside the 6 m
    // radius; the other target, 12 m out, stays beyond it.
    inside->gameObject().transform().SetPosition(Vector3(1.5f, 0.5f, 3.0f));
    test::Target* outside = TargetAhead(0.0f);
    outside->gameObject().transform().SetPosition(Vector3(0, 0.5f, 12.0f));
    GameObject* crate = Box(Vector3(-1.5f, 0.5f, 3.0f), Vector3(1), "Crate");
    // The crate records no damage; its body is there to show that the blast pushes loose objects.
    auto* body = crate->AddComponent<Rigidbody>();
    engine.Step(0.02);

    Tap(InputAction::Grenade);
    EXPECT_TRUE(inventory->switching);
    engine.RunFor(0.6);  // lowered the pistol, raised the grenade and threw it
    ASSERT_NE(GameObject::FindObjectOfType<ThrownGrenade>(), nullptr);
    EXPECT_EQ(Unit(PlayerBuilder::kGrenadeSlot).ammo, 1);
    // About 1.57 s after the press. The throw came at some point during the switch, so its 1.5 s
    // fuse has not run out, but it will within the next second.
    engine.RunFor(0.95);
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kPistolSlot);  // back to the held weapon
    EXPECT_FALSE(inventory->switching);
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(inside->hits.empty());  // the fuse still burns

    engine.RunFor(1.0);
    EXPECT_EQ(GameObject::FindObjectOfType<ThrownGrenade>(), nullptr);
    ASSERT_EQ(inside->hits.size(), 1u);
    EXPECT_GT(inside->hits[0].damage, 0.0f);
    EXPECT_LT(inside->hits[0].damage, 100.0f);  // falls off with distance
    EXPECT_TRUE(inside->hits[0].byPlayer) << "a grenade's kill is the player's";
    EXPECT_TRUE(inside->hits[0].byExplosion);
    EXPECT_EQ(inside->hits[0].attacker.Get(), &player->transform());
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_GT(glm::length(body->velocity()), 0.5f);
    ASSERT_EQ(damage->hits.size(), 1u);  // the thrower stood in the radius
    // Checked again after the blast: the explosion must not count as a second throw.
    EXPECT_EQ(thrown, 1);
}

TEST_F(Grenades, NoGrenadesNoThrow) {
    Unit(PlayerBuilder::kGrenadeSlot).ammo = 0;
    Tap(InputAction::Grenade);
    // Long enough for a full throw and the return to the pistol, so nothing can still be pending
    // when the checks run.
    engine.RunFor(2.0);
    EXPECT_EQ(thrown, 0);
    EXPECT_EQ(GameObject::FindObjectOfType<ThrownGrenade>(), nullptr);
    EXPECT_EQ(inventory->currentWeapon, PlayerBuilder::kPistolSlot);
}

// The held unit is kept between frames; a slot whose weapon goes, or is replaced by another object,
// answers as the slot holds it now.
TEST_F(Weapons, ASlotAnswersWithTheUnitItHoldsNow) {
    constexpr int kSlot = PlayerBuilder::kPistolSlot;
    WeaponUnit* pistol = inventory->UnitAt(kSlot);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(inventory->CurrentUnit(), pistol);

    GameObject* spare = GameObject::Create("Spare");
    WeaponUnit* spareUnit = spare->AddComponent<WeaponUnit>();
    const Ref<GameObject> old = inventory->weaponOrder[kSlot];
    // The slot's object is replaced directly, without telling the inventory, so UnitAt has to
    // compare what it kept with what the slot holds.
    inventory->weaponOrder[kSlot] = spare;
    EXPECT_EQ(inventory->UnitAt(kSlot), spareUnit);

    inventory->weaponOrder[kSlot] = old;
    EXPECT_EQ(inventory->UnitAt(kSlot), pistol);
    // This destroys the component alone; its object stays in the slot and can take a new unit
    // later.
    Object::Destroy(pistol);
    EXPECT_EQ(inventory->UnitAt(kSlot), nullptr) << "marked for destruction";
    engine.Step(0.02);
    // The unit's memory is gone after that frame, so a kept pointer would dangle. From here on the
    // local pistol pointer must not be followed either.
    EXPECT_EQ(inventory->UnitAt(kSlot), nullptr) << "deleted";
    WeaponUnit* fresh = old->AddComponent<WeaponUnit>();
    EXPECT_EQ(inventory->UnitAt(kSlot), fresh);
}

}  // namespace
