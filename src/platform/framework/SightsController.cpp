/*
 * Copies the held weapon's reload state into `reloading` every frame; it reads false when there is
 * no inventory or no held weapon.
 */
#include "platform/framework/SightsController.h"

#include "platform/core/GameObject.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"

namespace engine {

void SightsController::Awake() {
    if (!inventory) inventory = GetComponentInChildren<WeaponInventory>(true);
}

void SightsController::Update() {
    const WeaponUnit* held = inventory ? inventory->CurrentUnit() : nullptr;
    reloading = held && held->reloading;
}

}  // namespace engine
