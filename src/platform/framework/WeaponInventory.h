#pragma once
// WeaponInventory: the player's weapons by slot. `weaponOrder` holds one object per slot, each
// with a WeaponUnit; only the held weapon's object is active. `grenadeOrder` lists the grenade
// weapons (also slots of the weapon order), thrown off-hand with the mapper's grenade action.
// Selecting lowers the held weapon, switches and raises the new one; `switching` holds
// meanwhile, and the latest selection wins over one still running.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeptComponent.h"

namespace engine {

class WeaponUnit;

class WeaponInventory final : public Component {
public:
    std::vector<Ref<GameObject>> weaponOrder;
    std::vector<Ref<GameObject>> grenadeOrder;
    int firstWeapon = 0;     // selected before the first frame unless a selection came first
    int currentWeapon = -1;  // the held slot, -1 before the first selection
    int currentGrenade = 0;  // the grenade order entry thrown off-hand
    int maxWeapons = 10;     // weapon limit, over the weapons that count toward it
    int totalWeapons = 0;
    bool switching = false;
    float switchTime = 0.5f;         // seconds to lower one weapon and raise the next
    float throwRecoveryTime = 0.4f;  // seconds the grenade hand stays up after a throw

    WeaponUnit* UnitAt(int slot) const;
    WeaponUnit* CurrentUnit() const { return UnitAt(currentWeapon); }
    int SlotOf(const GameObject& weapon) const;

    // Holds the weapon in `slot`. An off-hand throw may raise a grenade weapon that is not
    // owned but has ammunition; the end of an off-hand throw announces FrameworkEvents::grenadeThrown.
    Routine SelectWeapon(int slot, bool isOffhandThrow, bool endOffhandThrow);
    // Takes the weapon in `slot` out of the inventory, leaving its drop template in the world;
    // when it was held, the next owned weapon is raised.
    void DropWeapon(int slot);
    // Recounts the owned weapons that count toward the limit.
    void UpdateTotalWeapons();

    void WriteState(StateSink& sink) const override;
    void Start() override;
    void Update() override;

private:
    bool Selectable(int slot, bool isOffhandThrow) const;
    void Show(int slot);
    int NextOwned(int after) const;
    Routine OffhandThrow(int grenadeSlot);

    int selectToken_ = 0;
    // Each slot's unit as last found, so the per-frame look-ups of the held weapon do not search.
    mutable std::vector<KeptComponent<WeaponUnit>> units_;
};

}  // namespace engine
