/*
 * The player's first contact starts one coroutine that works in half-second steps. It begins the
 * fade, then hides the zone and moves the player's body onto it, and after another step swaps the
 * HUD and asks SpawnManagerLevels for a wave. Each collaborator is tested for null, so a scene
 * lacking one skips that part and continues.
 */
#include "combat/MountedGunScript.h"

#include "combat/SpawnManagerLevels.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "player/LevelLoadFade.h"
#include "profile/WeaponSlots.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::Routine;
using engine::WaitForSeconds;

// A second contact while the first is still fading in is the same use.
void MountedGunScript::OnTriggerEnter(engine::Collider& other) {
    if (used_ || !other.CompareTag(engine::WorldTags::kPlayer)) return;
    used_ = true;
    StartCoroutine(Mount(), "Mount");
}

Routine MountedGunScript::Mount() {
    if (LevelLoadFade::Instance) LevelLoadFade::Instance->FadeOnly(kFadeSeconds, false);
    co_await WaitForSeconds(kStepSeconds);
    // Only the renderer and collider are switched off; the object stays active while this
    // coroutine still has a step to go.
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    if (mountedGun) mountedGun->SetActive(false);
    if (engine::Rigidbody* body = player ? player->GetComponent<engine::Rigidbody>() : nullptr) {
        body->SetPosition(transform().position());
        body->SetRotation(transform().rotation());
    }
    const FPSPlayer* fps = GameManager::Instance ? GameManager::Instance->fpsPlayerComponent.Get() : nullptr;
    if (fps && fps->WeaponInventoryComponent) {
        // A non-null fps was read through GameManager::Instance, so the instance needs no second
        // test here.
        GameManager::Instance->StartCoroutine(
            fps->WeaponInventoryComponent->SelectWeapon(WeaponSlots::kMountedGun, false, false), "SelectWeapon");
    }
    co_await WaitForSeconds(kStepSeconds);
    if (HudMenuListener* hud = HudMenuListener::Instance.Get()) {
        if (hud->HUD_MountedGun) hud->HUD_MountedGun->SetActive(true);
        if (hud->HUD_Main) hud->HUD_Main->SetActive(false);
    }
    if (SpawnManagerLevels* spawner = SpawnManagerLevels::Instance.Get()) {
        // Passing 0 selects the wave with two placements, one after 3 seconds and another 4.5
        // seconds later, unless the quota is already placed or the level is clear.
        spawner->StartCoroutine(spawner->SpawnWave(0), "SpawnWave");
    }
}
