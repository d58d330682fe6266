/*
 * Runs the player's crosshair, hit marker and use key as steps over fields kept on FPSPlayer,
 * holding hardly any state of its own. Each frame Update expires or shows the hit marker, sets the
 * crosshair's visibility and alpha, records use key presses, then casts a short ray that decides
 * between a pickup, a soldier's order and a move order. LateUpdate then places both images on
 * screen. The steps communicate through the player's last ray hit, the key's state in the previous
 * frame and the press and release times, so their order matters.
 */
#include "player/PlayerReticle.h"

#include <any>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/framework/AmmoPickup.h"
#include "platform/framework/CameraRig.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/HealthPickup.h"
#include "platform/framework/LookController.h"
#include "platform/framework/MovementController.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponSway.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/WorldLayers.h"
#include "player/FPSPlayer.h"
#include "player/WeaponPickupFacts.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using engine::WeaponUnit;

namespace {

constexpr float kZoomSettleSeconds = 0.2f;  // after zooming out the crosshair waits this long
constexpr float kSprintSettleSeconds = 0.4f;
constexpr float kMoveOrderSeconds = 0.5f;
constexpr float kMoveOrderReach = 500.0f;
constexpr float kCrosshairReach = 100.0f;
constexpr float kMuzzleAimDistance = 200.0f;
constexpr float kThirdPersonRayLead = 0.5f;
constexpr float kPickupReticleAlpha = 0.95f;
constexpr float kHitmarkerAlpha = 0.7f;
constexpr float kPressedUsePressTime = -8.0f;  // a used press can never pair with the next
constexpr int kMoveOrderLayer = engine::WorldLayers::kDefault;
const Vector3 kScreenCentre(0.5f, 0.5f, 0.0f);

// The soldier a hit object belongs to: its own brain, or the one owning its hit zone.
engine::NpcBrain* SoldierOf(GameObject& object) {
    if (object.layer() != engine::WorldLayers::kCharacters) return nullptr;
    if (auto* brain = object.GetComponent<engine::NpcBrain>()) return brain;
    if (auto* zone = object.GetComponent<engine::HitZone>()) return zone->npcBrain.Get();
    return nullptr;
}

void SetAnchors(const engine::Ref<engine::RectTransform>& rect, Vector3 position) {
    if (rect) rect->SetAnchors(engine::Vector2(position.x, position.y));
}

}  // namespace

// Needs the player's references and HUD images to be found already, because it reads the weapon
// object and takes the image's scene colour as the crosshair's normal alpha. UpdateCrosshairAlpha
// returns to that alpha later.
void PlayerReticle::SetUp() {
    FPSPlayer& p = player_;
    if (!p.weaponSwayComponent && p.weaponObj) p.weaponSwayComponent = p.weaponObj->GetComponent<engine::WeaponSway>();
    if (p.crosshairUiImage) p.crosshairUiImage->sprite = p.aimingReticle;
    if (p.hitmarkerUiImage) p.hitmarkerUiImage->sprite = p.hitmarkerReticle;
    if (p.hitmarkerUiObj) p.hitmarkerUiObj->SetActive(false);
    p.pickupReticleColor.a = kPickupReticleAlpha;
    if (p.crosshairUiImage) p.initialReticleColor = p.crosshairUiImage->color;
    if (p.crosshairEnabled) {
        p.reticleColor.a = p.initialReticleColor.a;
        if (p.hitmarkerUiImage) p.hitmarkerUiImage->color = p.hitmarkerColor;
    } else {
        p.reticleColor.a = 0.0f;
        if (p.crosshairUiImage) p.crosshairUiImage->color = p.reticleColor;
        if (p.hitmarkerUiImage) p.hitmarkerUiImage->color = p.reticleColor;
    }
    engine::FrameworkEvents::Get().weaponHit.AddListener(
        [&player = p](WeaponUnit&, const engine::RaycastHit&) { player.UpdateHitTime(); }, &p);
}

// The hit marker goes first because it must expire even when no weapon is held. The key is tracked
// before the ray is cast, so a press remembers the object hit by an earlier ray, and UseUsable can
// compare it with the one under the crosshair now.
void PlayerReticle::Update() {
    UpdateHitmarker();
    const WeaponUnit* weapon = player_.WeaponUnitComponent();
    if (weapon == nullptr) return;
    UpdateCrosshairVisibility(*weapon);
    UpdateCrosshairAlpha(*weapon);
    TrackUseKey();
    CastUseRay(*weapon);
}

// Hit marker.

void PlayerReticle::UpdateHitmarker() {
    FPSPlayer& p = player_;
    if (Time::time() >= p.hitTime + kHitMarkerSeconds) {
        p.hitMarkerState = false;
        if (p.hitmarkerUiObj) p.hitmarkerUiObj->SetActive(false);
        return;
    }
    const WeaponUnit* weapon = p.WeaponUnitComponent();
    // The state flag lets the sound play once rather than in each frame of the marker's time.
    // Melee weapons and melee strikes show no marker.
    if (p.hitMarkerState || weapon == nullptr || weapon->IsMelee() || weapon->meleeActive) return;
    if (p.hitmarkerUiObj) p.hitmarkerUiObj->SetActive(true);
    if (p.hitmarkfx && p.hitMarker) p.hitmarkfx->PlayOneShot(p.hitMarker);
    p.hitMarkerState = true;
}

// Crosshair visibility and alpha.

void PlayerReticle::UpdateCrosshairVisibility(const WeaponUnit& weapon) {
    FPSPlayer& p = player_;
    if (!p.crosshairUiImage) return;
    const bool thirdPerson = p.CameraRigComponent && p.CameraRigComponent->thirdPersonActive;
    const bool reloading = p.SightsControllerComponent && p.SightsControllerComponent->reloading;
    // Third person overrides both reloading and aiming. In first person the crosshair goes away
    // during a reload, and while aiming it stays only for dead-zone aiming with a weapon whose
    // zoom is not a block, or for a weapon that asks for it.
    const bool show =
        (!reloading && (!p.zoomed || (p.dzAiming && !weapon.zoomIsBlock) || weapon.showZoomedCrosshair)) || thirdPerson;
    const float now = Time::time();
    if (show) {
        const bool reloadDone =
            weapon.bulletsToReload == weapon.bulletsPerClip || weapon.reloadStartTime + weapon.reloadTime < now;
        // Showing again is delayed, hiding is not: if aiming stopped at 10.0, the image comes back
        // only after 10.2, and only when the weapon's reload time has passed or its whole clip is
        // still to be reloaded.
        if (reloadDone && now > p.zoomStopTime + kZoomSettleSeconds && !p.crosshairUiImage->enabled()) {
            p.crosshairUiImage->SetEnabled(true);
            p.crosshairVisibleState = true;
        }
    } else if ((!weapon.IsMelee() || weapon.zoomIsBlock) && !weapon.unarmed && p.crosshairUiImage->enabled()) {
        // A melee weapon without a zoom block, or an unarmed one, never gets here, so its
        // crosshair stays as it was.
        p.crosshairUiImage->SetEnabled(false);
        p.crosshairVisibleState = false;
    }
}

void PlayerReticle::UpdateCrosshairAlpha(const WeaponUnit& weapon) {
    FPSPlayer& p = player_;
    float alpha = 0.0f;
    if (p.crosshairEnabled && weapon.showAimingCrosshair) {
        const engine::WeaponSway* sway = p.weaponSwayComponent.Get();
        const bool thirdPerson = p.CameraRigComponent && p.CameraRigComponent->thirdPersonActive;
        alpha = p.initialReticleColor.a;
        // With dead-zone zooming in first person, aiming gives full alpha, and not aiming gives 0
        // unless the sway is in leading mode. Third person keeps the scene's alpha.
        if (sway != nullptr && sway->deadzoneZooming) {
            if (!thirdPerson && p.zoomed)
                alpha = 1.0f;
            else if (!thirdPerson && !sway->swayLeadingMode)
                alpha = 0.0f;
        } else if (sway != nullptr && sway->deadzoneLooking) {
            alpha = 1.0f;
        }
    }
    p.reticleColor.a = alpha;
    // This repaints the aiming colour each frame, even while a use sprite is shown. CastUseRay
    // runs later in the frame and puts the pickup colour back where it applies.
    if (p.crosshairUiImage) p.crosshairUiImage->color = p.reticleColor;
}

// True selects the aiming sprite, false the use sprite last stored in pickupTex, so pickupTex has
// to be chosen before a call with false.
void PlayerReticle::UpdateReticle(bool reticleType) {
    FPSPlayer& p = player_;
    if (p.crosshairUiImage) {
        p.crosshairUiImage->sprite = reticleType ? p.aimingReticle : p.pickupTex;
        p.crosshairUiImage->color = reticleType ? p.reticleColor : p.pickupReticleColor;
    }
    p.crosshairTextureState = !reticleType;
}

void PlayerReticle::RestoreCrosshair() {
    if (player_.crosshairTextureState) UpdateReticle(true);
}

// Use key and use ray.

void PlayerReticle::TrackUseKey() {
    FPSPlayer& p = player_;
    if (engine::InputMapper::useHold()) {
        // Only the first held frame counts as the press; without this return the press time would
        // move along with the held key.
        if (p.useState) return;
        p.usePressTime = Time::time();
        p.objToPickup = p.hit.collider;
        p.useState = true;
        return;
    }
    if (p.useState) {
        p.useReleaseTime = Time::time();
        p.useState = false;
    }
    p.pressButtonUpState = false;
}

// While this holds, no use ray is cast and the use key does nothing. Forward input with running
// allowed counts as busy, as do the 0.4 s after a sprint ends.
bool PlayerReticle::Busy(const WeaponUnit& weapon) const {
    const FPSPlayer& p = player_;
    if (p.SightsControllerComponent && p.SightsControllerComponent->reloading) return true;
    if (weapon.lastReload) return true;
    if (p.WeaponInventoryComponent && p.WeaponInventoryComponent->switching) return true;
    if (const engine::MovementController* movement = p.MovementControllerComponent.Get()) {
        if (movement->holdingObject || (movement->canRun && movement->inputY > 0.0f)) return true;
        if (Time::time() < movement->sprintStopTime + kSprintSettleSeconds) return true;
    }
    return false;
}

std::optional<engine::RaycastHit> PlayerReticle::CastFromView(const WeaponUnit& weapon, float distance) const {
    const FPSPlayer& p = player_;
    if (!p.mainCamTransform) return std::nullopt;
    const engine::Transform& camera = *p.mainCamTransform;
    const engine::CameraRig* rig = p.CameraRigComponent.Get();
    if (rig != nullptr && rig->thirdPersonActive) {
        // The ray starts beyond the orbit distance so that it does not hit the player's own body.
        // With distances 0 and 3 it begins 3.5 ahead of the camera, and the reach is measured from
        // there.
        const float lead = rig->zoomDistance + rig->currentDistance + kThirdPersonRayLead;
        return engine::Physics::Raycast(camera.position() + camera.forward() * lead, camera.forward(), distance,
                                        p.rayMask);
    }
    return engine::Physics::Raycast(camera.position(), weapon.LookDirection(), distance, p.rayMask);
}

void PlayerReticle::CastUseRay(const WeaponUnit& weapon) {
    FPSPlayer& p = player_;
    if (Busy(weapon)) {
        p.canBackstab = false;
        RestoreCrosshair();
    } else {
        // The height modifier lengthens the reach: 2.1 with a modifier of 0.3 gives 2.4.
        const float heightMod = p.MovementControllerComponent ? p.MovementControllerComponent->playerHeightMod : 0.0f;
        const std::optional<engine::RaycastHit> found = CastFromView(weapon, p.reachDistance + heightMod);
        // A miss stores an empty hit, so a later press cannot pick up an object that is no longer
        // in view.
        p.hit = found.value_or(engine::RaycastHit{});
        GameObject* object = p.hit.collider ? &p.hit.collider->gameObject() : nullptr;
        if (object == nullptr) {
            MissedUse(weapon);
        } else {
            engine::NpcBrain* soldier = SoldierOf(*object);
            if (soldier != nullptr) p.NpcBrainComponent = soldier;
            p.canBackstab = weapon.IsMelee() && soldier != nullptr && soldier->playerIsBehind && soldier->IsAlive();
            if (object->CompareTag(kUsableTag))
                UseUsable();
            else
                UseSoldier(soldier);
        }
    }
    // This must stay last and run on every path: the handlers above read it as the previous
    // frame's key state, and a fresh press is the key held now while this is still true.
    p.pickUpBtnState = !engine::InputMapper::useHold();
}

void PlayerReticle::MissedUse(const WeaponUnit& weapon) {
    FPSPlayer& p = player_;
    p.canBackstab = false;
    RestoreCrosshair();
    const float now = Time::time();
    // After an order at 12.0 a press at 12.4 is ignored and one at 12.6 is taken.
    if (now <= p.moveCommandedTime + kMoveOrderSeconds) return;
    // The far ray answers only a fresh press of the use key, so it is cast only for one.
    if (!p.pickUpBtnState || !engine::InputMapper::useHold()) return;
    const std::optional<engine::RaycastHit> far = CastFromView(weapon, kMoveOrderReach);
    p.hit2 = far.value_or(engine::RaycastHit{});
    // The first thing hit must be on the default layer. A character or pickup in the way cancels
    // the order instead of letting the ray continue behind it.
    if (!far || !far->collider || far->collider->gameObject().layer() != kMoveOrderLayer) return;
    engine::NpcRoster* roster = p.NpcRosterComponent ? p.NpcRosterComponent.Get() : engine::NpcRoster::Instance.Get();
    if (roster != nullptr) roster->MoveFollowersTo(far->point);
    p.moveCommandedTime = now;
    p.pickUpBtnState = false;
}

void PlayerReticle::UseUsable() {
    FPSPlayer& p = player_;
    const engine::Collider* collider = p.hit.collider.Get();
    const bool useButtonShown = p.btnUse && p.btnUse->activeInHierarchy();
    if (!useButtonShown) {
        // A key held since an earlier frame keeps the sprite already chosen and cannot use the
        // object again.
        if (!p.pickUpBtnState) {
            UpdateReticle(false);
            return;
        }
        const float now = Time::time();
        // The press must follow the release: a key let go after a single press pairs with nothing.
        const bool doublePress = p.usePressTime > p.useReleaseTime &&
                                 p.usePressTime - p.useReleaseTime < kDoublePressSeconds &&
                                 now < p.usePressTime + kDoublePressSeconds && p.objToPickup.Get() == collider;
        if (doublePress) {
            // The item is told who picks it up first, then a second message asks for activation;
            // both travel up from the collider, so a handler may sit on a parent.
            collider->gameObject().SendMessageUpwards(engine::kPickUpItemMessage, &p.gameObject());
            collider->gameObject().SendMessageUpwards(kActivateObjectMessage);
            // Clearing this also skips the sprite lookup below, which would otherwise question an
            // object that has just been used.
            p.pickUpBtnState = false;
            if (p.MovementControllerComponent) p.MovementControllerComponent->cancelSprint = true;
            // The press time now lies no later than any release, so the double-press test fails
            // until the key goes down again.
            p.usePressTime = kPressedUsePressTime;
            p.objToPickup = nullptr;
        }
    }
    if (p.pickUpBtnState && p.hit.collider) p.pickupTex = PickupTexFor(p.hit.collider->gameObject());
    UpdateReticle(false);
}

void PlayerReticle::UseSoldier(engine::NpcBrain* soldier) {
    FPSPlayer& p = player_;
    if (p.btnUse) p.btnUse->SetActive(false);
    // Looking at anything not usable drops the remembered object, so a double press cannot finish
    // on it.
    p.objToPickup = nullptr;
    if (soldier == nullptr) {
        RestoreCrosshair();
        return;
    }
    if (!soldier->IsFriendly() || !soldier->followOnUse || !soldier->enabled()) {
        UpdateReticle(true);
        return;
    }
    p.pickupTex = p.pickupReticle;
    UpdateReticle(false);
    // An order to a soldier takes one fresh press, unlike a pickup, which needs two.
    if (!p.pickUpBtnState || !engine::InputMapper::useHold()) return;
    soldier->CommandNpc();
    p.pickUpBtnState = false;
    if (p.MovementControllerComponent) p.MovementControllerComponent->cancelSprint = true;
}

// The use reticle table.

const std::string& PlayerReticle::PickupTexFor(const GameObject& object) const {
    // The object or a parent fills this in through the pointer in the message. Weapon facts win
    // over health, and health over ammo. The result is a reference, so the reticle the facts point
    // to must be stored outside this local.
    WeaponPickupFacts facts;
    object.SendMessageUpwards(WeaponPickupFacts::kMessage, &facts);
    if (facts.answered && player_.WeaponInventoryComponent)
        return WeaponPickupTex(*player_.WeaponInventoryComponent, facts.weaponNumber, facts.removeOnUse,
                               facts.reticle != nullptr ? *facts.reticle : player_.pickupReticle);
    if (const auto* health = object.GetComponentInParent<engine::HealthPickup>())
        return OrPickupReticle(health->healthPickupReticle);
    if (const auto* ammo = object.GetComponentInParent<engine::AmmoPickup>())
        return OrPickupReticle(ammo->ammoPickupReticle);
    return player_.pickupReticle;
}

const std::string& PlayerReticle::WeaponPickupTex(const engine::WeaponInventory& inventory, int weaponNumber,
                                                  bool removeOnUse, const std::string& own) const {
    const WeaponUnit* unit = inventory.UnitAt(weaponNumber);
    if (unit == nullptr) return OrPickupReticle(own);
    // For a weapon already owned, or one whose drop would duplicate, the pickup shows its own
    // sprite only if using it removes it; otherwise the no-pickup sprite appears.
    if (unit->owned || unit->dropWillDupe) return removeOnUse ? OrPickupReticle(own) : player_.noPickupReticle;
    // With 10 of 10 weapons held, one that adds to the total shows the swap sprite. With 9 held,
    // or for a weapon that does not count, the pickup's own sprite is used.
    const bool full = inventory.totalWeapons >= inventory.maxWeapons && unit->addsToTotalWeaps;
    return full && player_.useSwapReticle ? player_.swapReticle : OrPickupReticle(own);
}

const std::string& PlayerReticle::OrPickupReticle(const std::string& sprite) const {
    return sprite.empty() ? player_.pickupReticle : sprite;
}

// Crosshair position.

void PlayerReticle::LateUpdate() {
    FPSPlayer& p = player_;
    p.camCrosshairPos = CrosshairPosition(p.WeaponUnitComponent());
    SetAnchors(p.crosshairUiRect, p.camCrosshairPos);
    SetAnchors(p.hitmarkerUiRect, p.camCrosshairPos);
    p.hitmarkerColor.a = kHitmarkerAlpha;
    if (p.hitmarkerUiImage) p.hitmarkerUiImage->color = p.hitmarkerColor;
}

// Returns viewport fractions, where 0.5, 0.5 is the centre; a target projected to 0.6, 0.5 moves
// the crosshair a tenth of the screen width to the right. Without free aim, a camera or an armed
// weapon it stays centred.
Vector3 PlayerReticle::CrosshairPosition(const WeaponUnit* weapon) {
    FPSPlayer& p = player_;
    const engine::Camera* camera = p.mainCamTransform ? camera_.Of(p.mainCamTransform->gameObject()) : nullptr;
    const bool aimed = (p.LookControllerComponent && p.LookControllerComponent->dzAiming) || p.raycastCrosshair;
    if (camera == nullptr || weapon == nullptr || weapon->unarmed || !aimed) return kScreenCentre;
    if (const auto found = engine::Physics::Raycast(p.mainCamTransform->position(), weapon->LookDirection(),
                                                    kCrosshairReach, p.rayMask)) {
        // This replaces the use ray's hit, and the next frame's TrackUseKey reads it as the
        // pressed object.
        p.hit = *found;
        return camera->WorldToViewportPoint(found->point);
    }
    // With nothing in reach, a point 200 ahead of the muzzle stands in for the target, along the
    // sway pivot if there is one, else along the weapon.
    const engine::Transform* pivot = p.weaponSwayComponent ? p.weaponSwayComponent->pivot.Get() : nullptr;
    const Vector3 forward = pivot != nullptr ? pivot->forward() : weapon->transform().forward();
    return camera->WorldToViewportPoint(weapon->MuzzleOrigin() + forward * kMuzzleAimDistance);
}
