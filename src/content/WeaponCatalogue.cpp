#include "content/WeaponCatalogue.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"

namespace {

using enum WeaponKind;

// name, kind, damage, fire interval, magazine, reserve, reload seconds, range, owned at start
constexpr std::array<WeaponSpec, WeaponCatalogue::kGrenadeSlot + 1> kSlots{{
    {"Unarmed", Hand, 0.0f, 0.5f, 0, 0, 0.0f, 1.5f, true},
    {"Pistol", Pistol, 20.0f, 0.25f, 12, 48, 1.2f, 60.0f, true},
    {"Assault Rifle", Rifle, 25.0f, 0.1f, 30, 180, 1.5f, 100.0f, true},
    {"Compact SMG", Smg, 16.0f, 0.07f, 32, 192, 1.3f, 60.0f, false},
    {"Pump Shotgun", Shotgun, 70.0f, 0.8f, 8, 80, 2.4f, 25.0f, false},
    {"Battle Rifle", Rifle, 34.0f, 0.13f, 25, 150, 1.7f, 110.0f, false},
    {"Mounted Gun", Mounted, 40.0f, 0.08f, 200, 0, 0.0f, 150.0f, false},
    {"Heavy Revolver", Pistol, 60.0f, 0.55f, 6, 72, 2.0f, 70.0f, false},
    {"Carbine", Rifle, 28.0f, 0.11f, 30, 180, 1.4f, 100.0f, false},
    {"Auto Shotgun", Shotgun, 55.0f, 0.35f, 12, 60, 2.6f, 25.0f, false},
    {"Silenced SMG", Smg, 20.0f, 0.06f, 30, 210, 1.2f, 70.0f, false},
    {"Bullpup Rifle", Rifle, 30.0f, 0.09f, 30, 210, 1.5f, 110.0f, false},
    {"Marksman Rifle", Sniper, 75.0f, 0.45f, 10, 60, 2.2f, 180.0f, false},
    {"Sniper Rifle", Sniper, 120.0f, 0.55f, 8, 72, 2.4f, 250.0f, false},
    {"Light Machine Gun", MachineGun, 30.0f, 0.09f, 100, 300, 4.0f, 120.0f, false},
    {"Rifle", Rifle, 25.0f, 0.1f, 30, 180, 1.5f, 100.0f, false},
    {"Anti-Materiel Rifle", Sniper, 200.0f, 0.7f, 6, 60, 2.6f, 300.0f, false},
    {"Storm Minigun", MachineGun, 26.0f, 0.05f, 150, 450, 5.0f, 100.0f, false},
    {"Golden Rifle", Rifle, 40.0f, 0.09f, 35, 245, 1.4f, 130.0f, false},
    {"Knife", Knife, 50.0f, 0.6f, 0, 0, 0.0f, 2.0f, true},
    {"Grenade", Grenade, 0.0f, 1.0f, 0, 0, 0.0f, 0.0f, false},
}};

constexpr float kKnifeSwingDelay = 0.25f;
constexpr int kMaxGrenades = 10;

// The traits every weapon of a kind shares.
void ApplyKind(engine::WeaponUnit& unit, WeaponKind kind) {
    const bool hand = kind == Hand || kind == Knife || kind == Grenade;
    unit.droppable = !hand && kind != Mounted;
    unit.addsToTotalWeaps = !hand && kind != Mounted;
    unit.canZoom = !hand;
    unit.unarmed = kind == Hand;
    unit.semiAuto = kind == Pistol || kind == Shotgun || kind == Sniper;
    if (kind == Knife) unit.meleeSwingDelay = kKnifeSwingDelay;
    if (kind == Sniper) unit.zoomSensitivity = 0.3f;
    if (kind == Grenade) {
        unit.grenade = true;
        unit.maxAmmo = kMaxGrenades;
    }
}

}  // namespace

std::span<const WeaponSpec> WeaponCatalogue::Slots() { return kSlots; }

void WeaponCatalogue::Stock(engine::WeaponInventory& inventory) {
    for (const WeaponSpec& weapon : kSlots) {
        engine::WeaponUnit& unit = engine::PlayerBuilder::AddWeapon(inventory, std::string(weapon.name));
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
    inventory.grenadeOrder.emplace_back(inventory.weaponOrder[kGrenadeSlot].Get());
}
