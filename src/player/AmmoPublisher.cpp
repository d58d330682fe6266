/*
 * Pushes one weapon unit's two counts into the shared Constants record, from which AmmoReadoutFeed
 * takes them for the HUD.
 */
#include "player/AmmoPublisher.h"

#include "platform/core/GameObject.h"
#include "platform/framework/WeaponUnit.h"
#include "profile/Constants.h"

void AmmoPublisher::Awake() {
    if (!weapon) weapon = GetComponent<engine::WeaponUnit>();
}

void AmmoPublisher::Update() {
    if (!weapon || weapon->IsMelee() || weapon->unarmed) return;
    Constants.bulletsLeft = weapon->bulletsLeft;
    Constants.totalAmmo = weapon->ammo;
}
