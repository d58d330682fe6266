/*
 * Moves a cutscene camera between the player's view and a third-person body's head. Two coroutines
 * time the handover and steer Update through snapCameraToPosition: while it is on, each frame
 * draws the camera toward mainCamera. A message starts StartAmiationSequece and keeps its handle
 * in opening_, which is how UnParentFromBody can end it before running the return. A missing scene
 * reference skips only the steps that use it; the waits still run.
 */
#include "combat/CutsceneManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "device/AudioManager.h"
#include "device/SoundNames.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/WeaponSlots.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::Routine;
using engine::WaitForSeconds;

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kGlideTimeScaleDivisor = 0.8f;

}  // namespace

void CutsceneManager::Awake() { Instance = this; }

bool CutsceneManager::OnMessage(std::string_view name, const std::any& /*argument*/) {
    if (name != "StartAmiationSequece") return false;
    opening_ = StartCoroutine(StartAmiationSequece());
    return true;
}

// The frame time is already scaled, so the time scale counts twice.
void CutsceneManager::Update() {
    if (!snapCameraToPosition || !animationCamera || !mainCamera) return;
    // At a steady time scale of 1, t grows by 1 / 0.8 = 1.25 a second, so one 0.5 second step
    // brings it to about 0.625. Nothing here resets it, so the next glide starts there and reaches
    // 1 after 0.3 seconds.
    t += engine::Time::deltaTime() * (engine::Time::timeScale() / kGlideTimeScaleDivisor);
    const float share = std::clamp(t, 0.0f, 1.0f);
    engine::Transform& camera = *animationCamera;
    // Blends from where the camera is now, not from a stored start, so each frame covers a share
    // of the distance left; at a share of 1 the camera sits on mainCamera.
    camera.SetPositionAndRotation(glm::mix(camera.position(), mainCamera->position(), share),
                                  glm::slerp(camera.rotation(), mainCamera->rotation(), share));
}

void CutsceneManager::ParentToBody() {
    if (!animationCamera || !bodyHeadCameraPosition) return;
    animationCamera->SetParent(bodyHeadCameraPosition.Get());
    animationCamera->SetPositionAndRotation(bodyHeadCameraPosition->position(), bodyHeadCameraPosition->rotation());
}

void CutsceneManager::SetAnimationCameraActive(bool active) const {
    if (animationCamera) animationCamera->gameObject().SetActive(active);
}

Routine CutsceneManager::StartAmiationSequece() {
    if (animationCamera && FPSMain) animationCamera->SetParent(FPSMain.Get());
    if (HudMenuListener::Instance) HudMenuListener::Instance->HideAllUI();
    co_await WaitForSeconds(kStepSeconds);
    snapCameraToPosition = true;
    co_await WaitForSeconds(kStepSeconds);
    snapCameraToPosition = false;
    SetAnimationCameraActive(true);
    ParentToBody();
    if (tpPlayerBody && WholeBodyPositionReference) {
        tpPlayerBody->SetPositionAndRotation(WholeBodyPositionReference->position(),
                                             WholeBodyPositionReference->rotation());
    }
}

// A hand-back ends an opening still under way, so a skip is never undone by its last step.
Routine CutsceneManager::UnParentFromBody() {
    StopCoroutine(opening_);
    if (AudioManager::Instance) {
        AudioManager::Instance->Stop(Sounds::Breathing);
        AudioManager::Instance->Play(Sounds::GameplayBg);
    }
    if (mainCamera) {
        if (auto* camera = mainCamera->GetComponent<engine::Camera>()) camera->farClipPlane = kFarClip;
    }
    FPSPlayer* player = fpsPlayer ? fpsPlayer->GetComponent<FPSPlayer>() : nullptr;
    if (player && player->crosshairUiObj) player->crosshairUiObj->SetActive(true);
    if (animationCamera && FPSMain) animationCamera->SetParent(FPSMain.Get());
    // Set again here because the stopped opening may have left the flag either on or off.
    snapCameraToPosition = true;
    co_await WaitForSeconds(kStepSeconds);
    snapCameraToPosition = false;
    const bool mounted = Constants.selectedLevel == kMountedLevel;
    if (GameManager::Instance) {
        GameManager::Instance->ShowGunAfterDisablingAnimCamera(mounted ? WeaponSlots::kMountedGun
                                                                       : Constants.currentWeapon);
    }
    SetAnimationCameraActive(false);
    if (HudMenuListener::Instance) {
        if (mounted) {
            HudMenuListener::Instance->ShowUIMounted();
        } else {
            HudMenuListener::Instance->ShowUIMain();
        }
    }
    // Back on the head only once the glide has ended and the camera is off; done earlier, it would
    // undo the glide.
    ParentToBody();
}
