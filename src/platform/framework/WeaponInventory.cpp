/*
 * Keeps one weapon object active at a time and moves between slots with coroutines. Update turns
 * the mapper's input into either a SelectWeapon or an OffhandThrow, which is itself two selections
 * with a throw between them. Selections share `selectToken_`: each one that gets past the
 * Selectable test takes a new number, and one that finds the number changed after lowering gives
 * up. `currentWeapon` and the active object change together halfway through a switch, so until
 * then readers still see the old weapon.
 */
#include "platform/framework/WeaponInventory.h"
#include "platform/core/StateSink.h"

#include "platform/core/FunctionGuard.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputMapper.h"

namespace engine {

// Null means a slot out of range or one where no unit was found, so callers test the result.
// `weaponOrder` is public and may grow at any time, which is why the cache is enlarged here, on
// demand, and is mutable.
WeaponUnit* WeaponInventory::UnitAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(weaponOrder.size())) return nullptr;
    const auto index = static_cast<std::size_t>(slot);
    if (units_.size() < weaponOrder.size()) units_.resize(weaponOrder.size());
    return units_[index].Of(weaponOrder[index].Get());
}

int WeaponInventory::SlotOf(const GameObject& weapon) const {
    for (std::size_t slot = 0; slot < weaponOrder.size(); ++slot) {
        if (weaponOrder[slot] == &weapon) return static_cast<int>(slot);
    }
    return -1;
}

bool WeaponInventory::Selectable(int slot, bool isOffhandThrow) const {
    const WeaponUnit* unit = UnitAt(slot);
    if (!unit) return false;
    return unit->owned || (isOffhandThrow && unit->grenade && unit->ammo > 0);
}

void WeaponInventory::Show(int slot) {
    for (std::size_t index = 0; index < weaponOrder.size(); ++index) {
        if (GameObject* weapon = weaponOrder[index].Get()) weapon->SetActive(static_cast<int>(index) == slot);
    }
}

Routine WeaponInventory::SelectWeapon(int slot, bool isOffhandThrow, bool endOffhandThrow) {
    Ref<WeaponInventory> self(this);
    if (endOffhandThrow) FrameworkEvents::Get().grenadeThrown.Invoke();
    // The grenadeThrown announcement above comes before this test, so it goes out even when the
    // slot to return to cannot be held.
    if (!Selectable(slot, isOffhandThrow)) co_return;
    const int token = ++selectToken_;
    switching = true;
    // However the switch ends, a later one that took over keeps the flag.
    const FunctionGuard switched([self, token] {
        // With selection 1 still waiting, selection 2 sets the token to 2; when 1 ends, 1 != 2 and
        // `switching` stays true for 2.
        if (self && self->selectToken_ == token) self->switching = false;
    });
    const GameObject* held =
        UnitAt(currentWeapon) ? weaponOrder[static_cast<std::size_t>(currentWeapon)].Get() : nullptr;
    // With nothing held, or the same slot chosen again, there is nothing to lower and only the
    // raising half is waited for: 0.25 s of the default 0.5.
    if (held && held->activeSelf() && currentWeapon != slot) {
        co_await WaitForSeconds(switchTime * 0.5f);  // lowering the held weapon
        if (!self || self->selectToken_ != token) co_return;
    }
    self->Show(slot);
    self->currentWeapon = slot;
    co_await WaitForSeconds(self->switchTime * 0.5f);  // raising the new one
}

void WeaponInventory::DropWeapon(int slot) {
    WeaponUnit* unit = UnitAt(slot);
    if (!unit) return;
    // Ownership goes first, so that the recount and NextOwned below already pass over this slot.
    unit->owned = false;
    unit->dropWillDupe = false;
    if (unit->dropTemplate) {
        const Transform& from = unit->mainCamTransform ? *unit->mainCamTransform : transform();
        Instantiate(unit->dropTemplate, from.position() + from.forward(), from.rotation());
    }
    UpdateTotalWeapons();
    if (slot == currentWeapon) StartCoroutine(SelectWeapon(NextOwned(slot), false, false), "SelectWeapon");
}

// Searches in a ring and tries `after` itself last: with 4 slots and `after` 2 the order is 3, 0,
// 1, 2. An empty order skips the loop, and with it the modulo by zero.
int WeaponInventory::NextOwned(int after) const {
    const int count = static_cast<int>(weaponOrder.size());
    for (int step = 1; step <= count; ++step) {
        const int slot = (after + step) % count;
        if (const WeaponUnit* unit = UnitAt(slot); unit && unit->owned) return slot;
    }
    return -1;
}

void WeaponInventory::UpdateTotalWeapons() {
    totalWeapons = 0;
    for (std::size_t slot = 0; slot < weaponOrder.size(); ++slot) {
        const WeaponUnit* unit = UnitAt(static_cast<int>(slot));
        if (unit && unit->owned && unit->addsToTotalWeaps) ++totalWeapons;
    }
}

void WeaponInventory::Start() {
    UpdateTotalWeapons();
    if (currentWeapon >= 0) return;  // a selection came before the first frame
    // No index equals -1, so this deactivates each weapon.
    Show(-1);
    StartCoroutine(SelectWeapon(firstWeapon, false, false), "SelectWeapon");
}

Routine WeaponInventory::OffhandThrow(int grenadeSlot) {
    Ref<WeaponInventory> self(this);
    // Read before the selection below overwrites `currentWeapon`.
    const int back = currentWeapon;
    co_await SelectWeapon(grenadeSlot, true, false);
    if (!self) co_return;
    WeaponUnit* grenade = self->UnitAt(grenadeSlot);
    const bool thrown = grenade && grenade->Throw();
    co_await WaitForSeconds(self->throwRecoveryTime);
    if (!self) co_return;
    // `thrown` decides whether grenadeThrown is announced, so a throw that failed returns to the
    // old weapon without it.
    co_await self->SelectWeapon(back, false, thrown);
}

void WeaponInventory::Update() {
    // Input during a switch is dropped, not queued.
    if (switching) return;
    if (const int slot = InputMapper::selectWeapon(); slot >= 0 && slot != currentWeapon && Selectable(slot, false)) {
        StartCoroutine(SelectWeapon(slot, false, false), "SelectWeapon");
        return;
    }
    if (!InputMapper::grenadePress() || currentGrenade < 0 || currentGrenade >= static_cast<int>(grenadeOrder.size()) ||
        !grenadeOrder[static_cast<std::size_t>(currentGrenade)]) {
        return;
    }
    const int grenadeSlot = SlotOf(*grenadeOrder[static_cast<std::size_t>(currentGrenade)]);
    if (Selectable(grenadeSlot, true)) StartCoroutine(OffhandThrow(grenadeSlot), "OffhandThrow");
}

void WeaponInventory::WriteState(StateSink& sink) const {
    sink.Field("currentWeapon", currentWeapon);
    sink.Field("currentGrenade", currentGrenade);
    sink.Field("totalWeapons", totalWeapons);
    sink.Field("switching", switching ? 1.0 : 0.0);
}

}  // namespace engine
