/*
 * Maps its object's name to a weapon index through ReadMeButton and copies that weapon's name from
 * the player's inventory into the label.
 */
#include "behaviours/WeaponWheelLabel.h"

#include "behaviours/ReadMeButton.h"
#include "platform/core/GameObject.h"
#include "platform/framework/WeaponInventory.h"
#include "player/FPSPlayer.h"
#include "session/ScenePlayer.h"

void WeaponWheelLabel::OnEnable() {
    const FPSPlayer* player = ScenePlayer::Current();
    const engine::WeaponInventory* inventory = player ? player->WeaponInventoryComponent.Get() : nullptr;
    const int index = ReadMeButton::WeaponIndexOf(gameObject().name());
    // The upper bound matters because indices are fixed by slot name: "MainWeapon" gives 5, which
    // needs at least six entries.
    if (!inventory || !label || index < 0 || static_cast<std::size_t>(index) >= inventory->weaponOrder.size()) return;
    if (const engine::Ref<engine::GameObject>& weapon = inventory->weaponOrder[static_cast<std::size_t>(index)])
        label->text = weapon->name();
}
