/*
 * Copies the player's `bulletTimeActive` onto the cue each frame; without a player the cue hides.
 */
#include "screens/BulletTimeCue.h"

#include "player/FPSPlayer.h"

void BulletTimeCue::LateUpdate() {
    if (!cue) return;
    const bool running = player && player->bulletTimeActive;
    if (cue->activeSelf() != running) cue->SetActive(running);
}
