#include "content/WeaponCatalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/SoundTable.h"
#include "device/SoundNames.h"
#include "platform/core/GameObject.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "profile/WeaponSlots.h"

namespace {

using enum WeaponKind;
using Offer = StoreOffer;
constexpr std::nullopt_t kNotSold = std::nullopt;

// slot, name, kind, damage, fire interval, magazine, reserve, reload seconds, range, owned at
// start; then the store's offer: gold price, gem price, gems only, and the bars: accuracy,
// damage, magazine, range. The store's list runs from the default rifle to the slot before the
// knife. Of its fourteen weapons to buy, the SMG is within reach of the starting gold and the
// others climb in gold price along the list. Every one has a gem price above 0, as the gem
// button is offered for each of them. The game has no source of gems, so none is sold for gems
// only: every weapon, and with them every purchase challenge, can be earned.
constexpr auto kRows = std::to_array<WeaponRow>({
    {0, "Unarmed", Hand, 0.0f, 0.5f, 0, 0, 0.0f, 1.5f, true, kNotSold},
    {1, "Pistol", Pistol, 20.0f, 0.25f, 12, 48, 1.2f, 60.0f, true, kNotSold},
    {2, "Assault Rifle", Rifle, 25.0f, 0.1f, 30, 180, 1.5f, 100.0f, true,
     Offer{0.0f, 0.0f, false, 0.60f, 0.35f, 0.55f, 0.60f}},
    {3, "Compact SMG", Smg, 16.0f, 0.07f, 32, 192, 1.3f, 60.0f, false,
     Offer{750.0f, 30.0f, false, 0.45f, 0.25f, 0.60f, 0.35f}},
    {4, "Pump Shotgun", Shotgun, 70.0f, 0.8f, 8, 80, 2.4f, 25.0f, false,
     Offer{1800.0f, 25.0f, false, 0.30f, 0.85f, 0.20f, 0.15f}},
    {5, "Battle Rifle", Rifle, 34.0f, 0.13f, 25, 150, 1.7f, 110.0f, false,
     Offer{2500.0f, 120.0f, false, 0.80f, 0.50f, 0.45f, 0.75f}},
    {6, "Mounted Gun", Mounted, 40.0f, 0.08f, 200, 0, 0.0f, 150.0f, false, kNotSold},
    {7, "Heavy Revolver", Pistol, 60.0f, 0.55f, 6, 72, 2.0f, 70.0f, false,
     Offer{3000.0f, 130.0f, false, 0.55f, 0.65f, 0.15f, 0.40f}},
    {8, "Carbine", Rifle, 28.0f, 0.11f, 30, 180, 1.4f, 100.0f, false,
     Offer{3500.0f, 140.0f, false, 0.70f, 0.40f, 0.55f, 0.65f}},
    {9, "Auto Shotgun", Shotgun, 55.0f, 0.35f, 12, 60, 2.6f, 25.0f, false,
     Offer{4000.0f, 160.0f, false, 0.35f, 0.80f, 0.30f, 0.20f}},
    {10, "Silenced SMG", Smg, 20.0f, 0.06f, 30, 210, 1.2f, 70.0f, false,
     Offer{4200.0f, 170.0f, false, 0.55f, 0.30f, 0.55f, 0.45f}},
    {11, "Bullpup Rifle", Rifle, 30.0f, 0.09f, 30, 210, 1.5f, 110.0f, false,
     Offer{5000.0f, 200.0f, false, 0.75f, 0.45f, 0.55f, 0.70f}},
    {12, "Marksman Rifle", Sniper, 75.0f, 0.45f, 10, 60, 2.2f, 180.0f, false,
     Offer{6000.0f, 240.0f, false, 0.85f, 0.70f, 0.25f, 0.85f}},
    {13, "Sniper Rifle", Sniper, 120.0f, 0.55f, 8, 72, 2.4f, 250.0f, false,
     Offer{7000.0f, 280.0f, false, 0.95f, 0.90f, 0.10f, 0.95f}},
    {14, "Light Machine Gun", MachineGun, 30.0f, 0.09f, 100, 300, 4.0f, 120.0f, false,
     Offer{8000.0f, 320.0f, false, 0.40f, 0.45f, 0.90f, 0.65f}},
    {15, "Rifle", Rifle, 25.0f, 0.1f, 30, 180, 1.5f, 100.0f, false, kNotSold},
    {16, "Anti-Materiel Rifle", Sniper, 200.0f, 0.7f, 6, 60, 2.6f, 300.0f, false,
     Offer{10000.0f, 400.0f, false, 0.95f, 1.00f, 0.10f, 1.00f}},
    {17, "Storm Minigun", MachineGun, 26.0f, 0.05f, 150, 450, 5.0f, 100.0f, false,
     Offer{12000.0f, 450.0f, false, 0.30f, 0.40f, 1.00f, 0.55f}},
    {18, "Golden Rifle", Rifle, 40.0f, 0.09f, 35, 245, 1.4f, 130.0f, false,
     Offer{15000.0f, 600.0f, false, 0.85f, 0.55f, 0.65f, 0.80f}},
    {19, "Knife", Knife, 50.0f, 0.6f, 0, 0, 0.0f, 2.0f, true, kNotSold},
    {20, "Grenade", Grenade, 0.0f, 1.0f, 0, 0, 0.0f, 0.0f, false, kNotSold},
});

constexpr bool RowsInSlotOrder() {
    for (std::size_t n = 0; n < kRows.size(); ++n) {
        if (kRows[n].slot != static_cast<int>(n)) return false;
    }
    return kRows.size() == WeaponSlots::kGrenade + 1;
}

constexpr bool Is(int slot, WeaponKind kind) { return kRows[static_cast<std::size_t>(slot)].kind == kind; }

constexpr bool Sold(int slot) { return kRows[static_cast<std::size_t>(slot)].offer.has_value(); }

// The store pages only through its list, and its first opening owns element 0 alone.
constexpr bool StoreRowsInStoreList() {
    return std::ranges::none_of(kRows, [](const WeaponRow& row) {
        const int element = WeaponSlots::ElementOfSlot(row.slot);
        const bool listed = element >= 0 && element < WeaponSlots::kStoreElements;
        return (row.offer && !listed) || (listed && row.ownedAtStart != (row.slot == WeaponSlots::kDefaultWeapon));
    });
}

static_assert(RowsInSlotOrder(), "row n must be slot n, one row for every slot up to the grenade");
static_assert(Is(WeaponSlots::kUnarmed, Hand) && Is(WeaponSlots::kSideWeapon, Pistol) &&
                  Is(WeaponSlots::kMountedGun, Mounted) && Is(WeaponSlots::kKnife, Knife) &&
                  Is(WeaponSlots::kGrenade, Grenade),
              "a fixed slot holds a weapon of another kind");
static_assert(Sold(WeaponSlots::kDefaultWeapon) && !Sold(WeaponSlots::kMountedGun) && !Sold(WeaponSlots::kHandBack),
              "the store shows the default rifle and never the level's own two");
static_assert(StoreRowsInStoreList(), "a sold row outside the store's list, or a second listed row owned at start");

constexpr float kKnifeSwingDelay = 0.25f;
constexpr int kMaxGrenades = 10;

// The traits every weapon of a kind shares.
// The sound table's row a weapon of `kind` makes when it fires, swings or throws; none for a hand.
std::string_view FireSound(WeaponKind kind) {
    switch (kind) {
        case Pistol:
            return Sounds::PistolShot;
        case Shotgun:
            return Sounds::ShotgunShot;
        case Sniper:
            return Sounds::SniperShot;
        case Smg:
        case Rifle:
        case MachineGun:
        case Mounted:
            return Sounds::RifleShot;
        case Knife:
            return Sounds::KnifeSwing;
        case Grenade:
            return Sounds::GrenadeThrow;
        case Hand:
            break;
    }
    return {};
}

void ApplyKind(engine::WeaponUnit& unit, WeaponKind kind) {
    const bool hand = kind == Hand || kind == Knife || kind == Grenade;
    unit.droppable = !hand && kind != Mounted;
    unit.addsToTotalWeaps = !hand && kind != Mounted;
    unit.canZoom = !hand;
    unit.unarmed = kind == Hand;
    if (kind != Hand) unit.fireSound = SoundTable::Clip(FireSound(kind));
    if (!hand) {
        unit.reloadSound = SoundTable::Clip(Sounds::Reload);
        unit.emptySound = SoundTable::Clip(Sounds::EmptyClick);
    }
    unit.semiAuto = kind == Pistol || kind == Shotgun || kind == Sniper;
    if (kind == Knife) unit.meleeSwingDelay = kKnifeSwingDelay;
    if (kind == Sniper) unit.zoomSensitivity = 0.3f;
    if (kind == Grenade) {
        unit.grenade = true;
        unit.maxAmmo = kMaxGrenades;
    }
}

}  // namespace

std::span<const WeaponRow> WeaponCatalogue::Rows() { return kRows; }

void WeaponCatalogue::Stock(engine::WeaponInventory& inventory) {
    for (const WeaponRow& weapon : kRows) {
        engine::WeaponUnit& unit = engine::PlayerBuilder::AddWeapon(inventory, std::string(weapon.name), weapon.kind);
        unit.owned = weapon.ownedAtStart;
        unit.damage = weapon.damage;
        unit.fireRate = weapon.fireRate;
        unit.bulletsPerClip = unit.bulletsLeft = weapon.magazine;
        unit.bulletsToReload = weapon.magazine;
        unit.ammo = weapon.reserve;
        unit.maxAmmo = weapon.reserve * 2;
        unit.reloadTime = weapon.reloadTime;
        unit.range = weapon.range;
        ApplyKind(unit, weapon.kind);
    }
    inventory.grenadeOrder.emplace_back(inventory.weaponOrder[WeaponSlots::kGrenade].Get());
}
