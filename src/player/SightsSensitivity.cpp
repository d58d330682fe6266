/*
 * Start fills in whichever references were left unset, and Update then rewrites both look values
 * from Constants on every running frame, so zoom scaling never builds up from one frame to the
 * next.
 */
#include "player/SightsSensitivity.h"

#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"

using engine::Time;

void SightsSensitivity::Start() {
    if (!look) look = engine::LookController::Instance;
    if (!sights) sights = GetComponent<engine::SightsController>();
    if (!player) player = GetComponentInParent<FPSPlayer>();
}

void SightsSensitivity::Update() {
    if (!look || Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f) return;
    const engine::WeaponUnit* held = sights && sights->inventory ? sights->inventory->CurrentUnit() : nullptr;
    // Without sights, an inventory or a current unit, held is null and aiming is false, which is
    // what lets the zoom factor below be read unchecked.
    const bool aiming = player && player->zoomed && held != nullptr && !held->zoomIsBlock;
    look->baseSensitivity = Constants.sensitivity;
    look->sensitivity = aiming ? Constants.sensitivity * held->zoomSensitivity : Constants.sensitivity;
}
