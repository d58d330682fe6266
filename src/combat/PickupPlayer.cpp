/*
 * Writes the current player's object into whichever of the two pickup components sit beside it;
 * without a player, neither is changed.
 */
#include "combat/PickupPlayer.h"

#include "platform/framework/AmmoPickup.h"
#include "platform/framework/HealthPickup.h"
#include "player/FPSPlayer.h"
#include "session/ScenePlayer.h"

void PickupPlayer::Start() {
    FPSPlayer* player = ScenePlayer::Current();
    if (!player) return;
    if (auto* medkit = GetComponent<engine::HealthPickup>()) medkit->player = &player->gameObject();
    if (auto* ammo = GetComponent<engine::AmmoPickup>()) ammo->player = &player->gameObject();
}
