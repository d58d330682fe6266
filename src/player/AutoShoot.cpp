/*
 * Fires the weapon by itself once the aim has rested on an enemy. Start fills in missing
 * references, then LateUpdate casts the ray, sorts the struck object by tag and counts time.
 * `autoFireTimer` carries that time from frame to frame.
 */
#include "player/AutoShoot.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/world/WorldLayers.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"

using engine::Time;

namespace {

// Every layer but the ignored one and the ignore-raycast layer, whose colliders (soldiers'
// movement capsules, pickups) no aiming ray sees.
constexpr int kAutoShootMask = engine::LayerMask::kAllLayers & ~(1 << engine::WorldLayers::kAutoShootIgnored) &
                               ~(1 << engine::WorldLayers::kIgnoreRaycast);

}  // namespace

void AutoShoot::Start() {
    if (!weapon) weapon = GetComponent<engine::WeaponUnit>();
    // Depends on the weapon lookup above. Without a player component, firing still works and only
    // the crosshair keeps its colour.
    if (!FPSPlayerComponent && weapon && weapon->playerObj)
        FPSPlayerComponent = weapon->playerObj->GetComponent<FPSPlayer>();
}

void AutoShoot::LateUpdate() {
    // While the game is frozen, time on target does not grow and no shot is requested.
    if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f) return;
    // With auto-shoot off the ray's answer is not used: it is not cast.
    if (!Constants.autoShoot || !weapon || !weapon->playerObj || !weapon->mainCamTransform) return;
    const engine::Transform& camera = *weapon->mainCamTransform;
    const float distance = glm::distance(weapon->playerObj->transform().position(), camera.position());
    // With the camera 4 metres from the player's origin the ray starts 3.6 metres ahead, skipping
    // colliders nearer the camera. The weapon's range counts from that start.
    const std::optional<engine::RaycastHit> found =
        engine::Physics::Raycast(camera.position() + camera.forward() * (kStartShare * distance), camera.forward(),
                                 weapon->range, kAutoShootMask);
    if (!found || !found->collider) return;
    hit = *found;
    const engine::GameObject& struck = found->collider->gameObject();
    if (!struck.CompareTag(kHitBoxTag) && !struck.CompareTag(kFleshTag)) {
        SetCrosshairColor(engine::Color::white);
        autoFireTimer = 0.0f;
        return;
    }
    autoFireTimer += Time::deltaTime();
    // At 0.03 seconds a frame the fourth frame, at 0.12, is the first to fire. The timer is not
    // reset by a shot, so requests continue each frame on target.
    if (autoFireTimer <= kFireDelay) return;
    weapon->Fire();
    SetCrosshairColor(engine::Color::red);
}

void AutoShoot::SetCrosshairColor(engine::Color color) const {
    if (FPSPlayerComponent && FPSPlayerComponent->crosshairUiImage) FPSPlayerComponent->crosshairUiImage->color = color;
}
