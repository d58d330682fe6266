/*
 * Turns pointer events on a weapon wheel's slots into an open wheel and a weapon switch. Entering
 * a slot stores its name in the static clickData, and the release maps that name to an index in
 * the player's inventory. As the name is shared, the slot last entered counts even when another
 * slot receives the release.
 */
#include "behaviours/ReadMeButton.h"

#include "platform/framework/WeaponInventory.h"
#include "platform/ui/PointerEvents.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "screens/HudMenuListener.h"
#include "session/ScenePlayer.h"

namespace {

void ShowWheel(bool wheel) {
    HudMenuListener* hud = HudMenuListener::Instance.Get();
    if (!hud) return;
    if (hud->rotatingGunEmersiveUI) hud->rotatingGunEmersiveUI->SetActive(wheel);
    for (const auto& control : hud->HUD_Interactables) {
        if (control) control->SetActive(!wheel);
    }
}

}  // namespace

int ReadMeButton::WeaponIndexOf(const std::string& slot) {
    if (slot == "MainWeapon") return 5;
    if (slot == "SideWeapon") return 1;
    // This slot has no fixed index: the value is read at each call, so a changed choice is
    // followed.
    if (slot == "ExtraWeapon") return Constants.currentWeapon;
    return -1;
}

void ReadMeButton::Awake() {
    auto* events = GetComponent<engine::PointerEvents>();
    if (!events) return;
    events->onPointerEnter.AddListener([this] { PointerEntered(); }, this);
    events->onPointerUp.AddListener([this] { PointerReleased(); }, this);
}

void ReadMeButton::Start() { Instance = this; }

void ReadMeButton::PointerEntered() {
    clickData = gameObject().name();
    ShowWheel(true);
}

void ReadMeButton::PointerReleased() {
    const int index = WeaponIndexOf(clickData);
    FPSPlayer* player = ScenePlayer::Current();  // a mission level's or a survival run's
    // Without a player or an inventory nothing is equipped, but the release still closes the wheel
    // and brings the controls back.
    engine::WeaponInventory* inventory = player ? player->WeaponInventoryComponent.Get() : nullptr;
    // The switch runs on the inventory: this slot closes with the wheel, which would stop it.
    if (index >= 0 && inventory) inventory->StartCoroutine(inventory->SelectWeapon(index, false, false));
    ShowWheel(false);
}
