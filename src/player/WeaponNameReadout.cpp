#include "player/WeaponNameReadout.h"

#include "platform/core/GameObject.h"
#include "platform/framework/WeaponInventory.h"

void WeaponNameReadout::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

// A weapon's object is named after the weapon; before the first selection the name is blank.
void WeaponNameReadout::Update() {
    const engine::WeaponInventory* weapons = inventory.Get();
    if (!weapons || !text || weapons->currentWeapon == shownSlot_) return;
    shownSlot_ = weapons->currentWeapon;
    const auto slot = static_cast<std::size_t>(shownSlot_);
    const bool held = shownSlot_ >= 0 && slot < weapons->weaponOrder.size() && weapons->weaponOrder[slot];
    text->text = held ? weapons->weaponOrder[slot]->name() : std::string();
}
