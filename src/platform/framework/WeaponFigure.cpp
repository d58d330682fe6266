/*
 * Builds weapon models from primitive shapes and animates the held one by code. Dress finds or
 * creates the one figure on the inventory's object and files the model under the weapon's slot
 * number. Each LateUpdate first brings the switch, walk and aim state up to date, then picks the
 * model of the held slot, hides it behind a scope if needed and poses it. Pose derives kick,
 * reload dip and swing from the weapon's own timestamps, so nothing has to be told when a shot or
 * reload begins. Turn and ShowFlash depend on what Pose has just computed.
 */
#include "platform/framework/WeaponFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponModels.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/WorldLayers.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// At this rate about half the kick is left after 0.05 s, as e^(-0.7) is 0.50.
constexpr float kKickSettle = 14.0f;     // a shot kicks at once; the kick left decays as e^(-rate t)
constexpr float kHipYawDegrees = -3.0f;  // at the hip the barrel turns in toward the crosshair
constexpr float kDropMetres = 0.22f;     // how far a switch lowers the weapon out of view
constexpr float kDropDegrees = 45.0f;
constexpr float kReloadEase = 0.2f;  // share of a reload spent going down, and coming back up
constexpr float kThrowSeconds = 0.45f;
constexpr float kReleaseAt = 0.2f;      // seconds into a throw when the grenade leaves the hand
constexpr float kNextGrenadeAt = 0.8f;  // and when the next shows in it
// One stride advances the bob by half a turn (pi), so a full left-right sway takes 1.5 m.
constexpr float kStrideMetres = 0.75f;
constexpr float kWalkSpeed = 4.0f;  // metres per second at the full bob
constexpr float kWalkSettle = 5.0f;
constexpr float kLeapMetres = 1.0f;  // a move this long in one frame is a placement, not a step
constexpr Vector3 kBob{0.012f, 0.008f, 0.0f};
constexpr Color kHiddenFlash{WeaponFigure::kMuzzleFlash.r, WeaponFigure::kMuzzleFlash.g, WeaponFigure::kMuzzleFlash.b,
                             0.0f};  // a renderer of no alpha is not drawn

bool IsFirearm(const WeaponUnit& unit) { return !unit.IsMelee() && !unit.grenade && !unit.unarmed; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Eases with no speed at either end: 0.25 gives 0.16, 0.5 gives 0.5. Input outside 0 to 1 is
// clamped, so callers may pass times that have run past the end.
float Smooth(float share) {
    const float t = Clamp01(share);
    return t * t * (3.0f - 2.0f * t);
}

// A bell from 0 through 1 and back to 0 while `t` runs over `seconds`.
float Arc(float t, float seconds) { return t >= 0.0f && t < seconds ? std::sin(kPi * t / seconds) : 0.0f; }

MeshRenderer* Hang(Transform& parent, PrimitiveType shape, Vector3 position, Vector3 size, Vector3 degrees,
                   Color color) {
    GameObject* object = GameObject::Create("Weapon Piece", &parent);
    object->SetLayer(WorldLayers::kPlayerWeapons);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(Rotation::Euler(degrees));
    object->transform().SetLocalScale(size);
    return object->AddComponent<MeshRenderer>(shape, color);
}

}  // namespace

void WeaponFigure::Dress(WeaponUnit& weapon, WeaponKind kind) {
    auto* inventory = weapon.GetComponentInParent<WeaponInventory>();
    // A weapon with no inventory above it gets no model.
    if (inventory != nullptr) Of(*inventory).Build(weapon, kind);
}

WeaponFigure& WeaponFigure::Of(WeaponInventory& inventory) {
    auto* figure = inventory.GetComponent<WeaponFigure>();
    if (figure == nullptr) {
        figure = inventory.gameObject().AddComponent<WeaponFigure>();
        figure->inventory_ = &inventory;
        // Seeds the position so that the first Walk does not measure a step from the field's
        // initial value.
        figure->lastPosition_ = inventory.transform().position();
    }
    return *figure;
}

void WeaponFigure::Build(WeaponUnit& weapon, WeaponKind kind) {
    // The slot must match the inventory's numbering, since LateUpdate looks models up by
    // currentWeapon. A negative number falls to slot 0.
    const auto slot = static_cast<std::size_t>(std::max(weapon.weaponNumber, 0));
    if (models_.size() <= slot) models_.resize(slot + 1);
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    Model& model = models_[slot];
    const WeaponModel& look = WeaponModels::Of(kind);
    model.kind = kind;
    if (look.parts.empty()) return;  // the bare hand shows nothing
    GameObject* root = GameObject::Create("Weapon Model", &weapon.transform());
    root->SetLayer(WorldLayers::kPlayerWeapons);
    root->transform().SetLocalPosition(kHip + look.hipShift);
    model.root = &root->transform();
    for (const WeaponPart& part : look.parts) {
        const Color color = WeaponModels::Paint(part.paint);
        MeshRenderer* renderer = Hang(*model.root, part.shape, part.position, part.size, part.degrees, color);
        // The painted colour is kept beside the renderer because Hide overwrites the material's
        // colour and needs it to bring the piece back.
        model.pieces.push_back({renderer, color});
        if (part.leavesHand) model.thrown = renderer;
    }
    if (look.flashSize <= 0.0f) return;
    // A bright core with a star of flames across it; shown by alpha, as toggling objects would
    // cost the frame allocations.
    const float size = look.flashSize;
    // The flames stay out of model.pieces: Hide restores pieces to their full colour, while flames
    // are lit and put out by ShowFlash alone.
    model.flash = {
        Hang(*model.root, PrimitiveType::Sphere, look.muzzle, {size * 0.6f, size * 0.6f, size}, Vector3(0.0f),
             kHiddenFlash),
        Hang(*model.root, PrimitiveType::Cube, look.muzzle, {size * 1.4f, size * 0.18f, size * 0.18f}, Vector3(0.0f),
             kHiddenFlash),
        Hang(*model.root, PrimitiveType::Cube, look.muzzle, {size * 0.18f, size * 1.4f, size * 0.18f}, Vector3(0.0f),
             kHiddenFlash),
    };
    for (MeshRenderer* flame : model.flash) flame->material.emission = 1.0f;
}

bool WeaponFigure::modelShown() const {
    if (heldSlot_ < 0 || static_cast<std::size_t>(heldSlot_) >= models_.size()) return false;
    return !models_[static_cast<std::size_t>(heldSlot_)].pieces.empty() && !scoped_;
}

void WeaponFigure::LateUpdate() {
    const float seconds = Time::deltaTime();
    const float now = Time::time();
    // Runs first because it sets heldSlot_, which chooses the model below, and lowered_, which
    // Pose uses.
    TrackSwitch(now);
    Walk(seconds);
    // Moves at a constant rate both ways, so an aim broken off halfway returns from where it
    // stands instead of jumping.
    aim_ = Clamp01(aim_ + (aimed ? 1.0f : -1.0f) * seconds / kAimSeconds);
    const WeaponUnit* held = inventory_ ? inventory_->CurrentUnit() : nullptr;
    Model* model = held != nullptr && heldSlot_ >= 0 && static_cast<std::size_t>(heldSlot_) < models_.size()
                       ? &models_[static_cast<std::size_t>(heldSlot_)]
                       : nullptr;
    if (model == nullptr || model->root == nullptr) {
        // Cleared here because the code below that sets them is skipped; otherwise a scope or
        // flash from the previous weapon would remain set.
        scoped_ = flashShown_ = false;
        return;
    }
    scoped_ = model->kind == WeaponKind::Sniper && aim_ >= kScopeAt;
    Hide(*model, scoped_);
    Pose(*held, *model, now);
}

// A switch lowers the held weapon over the first half of the switch time and raises the new one
// over the second; the first weapon of all is only raised.
void WeaponFigure::TrackSwitch(float now) {
    const bool switching = inventory_ && inventory_->switching;
    // Only the frame in which the switch begins sets the start time; later frames of the same
    // switch measure from it.
    if (switching && !wasSwitching_) switchStart_ = now;
    wasSwitching_ = switching;
    const int current = inventory_ ? inventory_->currentWeapon : -1;
    if (current != heldSlot_) {
        // LateUpdate hides and shows only the held model, so one hidden behind its scope must be
        // restored before the slot changes.
        if (hiddenSlot_ >= 0) Hide(models_[static_cast<std::size_t>(hiddenSlot_)], false);
        heldSlot_ = current;
        raiseStart_ = now;
    }
    // The floor keeps the divisions below valid when the switch time is zero or there is no
    // inventory.
    const float half = std::max(inventory_ ? inventory_->switchTime * 0.5f : 0.0f, 1.0e-3f);
    // A raise older than the switch means the new weapon has not come in yet. With a switch time
    // of 0.6 the half is 0.3, so 0.15 s into the switch the old weapon is half lowered. Once the
    // slot changes, raiseStart_ is no longer the older and the other branch raises the new one.
    if (switching && raiseStart_ < switchStart_)
        lowered_ = Smooth((now - switchStart_) / half);
    else
        lowered_ = 1.0f - Smooth((now - raiseStart_) / half);
}

void WeaponFigure::Walk(float seconds) {
    const Vector3 position = transform().position();
    const Vector3 moved = position - lastPosition_;
    // Stored before the zero-time return, so a move made while time stands still is not counted as
    // a step later.
    lastPosition_ = position;
    if (seconds <= 0.0f) return;
    // Height is left out, so jumping and falling do not drive the bob.
    float distance = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    if (distance > kLeapMetres) distance = 0.0f;
    // 0.05 m in 0.02 s is 2.5 m/s, a pace of 0.625; anything above kWalkSpeed counts as 1.
    const float pace = std::min(distance / seconds / kWalkSpeed, 1.0f);
    // The clamp keeps a long frame from overshooting the pace; at 0.02 s a tenth of the gap is
    // closed.
    walk_ += (pace - walk_) * Clamp01(kWalkSettle * seconds);
    // Wrapping at a full turn keeps the number small without a visible jump, as sine and cosine
    // repeat there.
    stride_ = std::fmod(stride_ + distance / kStrideMetres * kPi, 2.0f * kPi);
}

void WeaponFigure::Pose(const WeaponUnit& held, const Model& model, float now) {
    const WeaponModel& look = WeaponModels::Of(model.kind);
    const float sinceShot = now - held.shootStartTime;
    const bool firearm = IsFirearm(held);
    kick_ = firearm && sinceShot >= 0.0f ? std::exp(-sinceShot * kKickSettle) : 0.0f;
    // -1 stands for no reload and also avoids dividing by a zero reload time.
    const float cycle =
        held.reloading && held.reloadTime > 0.0f ? (now - held.reloadStartTime) / held.reloadTime : -1.0f;
    // Takes the distance to the nearer end of the reload, so one formula serves both ways: a tenth
    // of the way in gives 0.5, and from 0.2 to 0.8 the weapon stays fully down.
    dip_ = cycle < 0.0f || cycle > 1.0f ? 0.0f : Smooth(std::min(cycle, 1.0f - cycle) / kReloadEase);
    // Twice the delay puts the top of the arc exactly at meleeSwingDelay after the swing starts. A
    // delay of zero gives no arc.
    swing_ = held.IsMelee() ? Arc(sinceShot, 2.0f * held.meleeSwingDelay)
             : held.grenade ? Arc(sinceShot, kThrowSeconds)
                            : 0.0f;
    if (model.thrown != nullptr) {
        // This runs after Hide, which may just have restored the piece's alpha, so the hand state
        // is written again each frame. A shot time still ahead of now counts as in hand.
        const bool inHand = !scoped_ && (sinceShot < kReleaseAt || sinceShot >= kNextGrenadeAt);
        model.thrown->material.color.a = inHand ? 1.0f : 0.0f;
    }
    // Aiming damps the bob without stopping it: 15 percent is left at full aim.
    const float bobShare = walk_ * (1.0f - 0.85f * aim_);
    const Vector3 hip = kHip + look.hipShift;
    const Vector3 sights = kSights + Vector3(-look.sightsAside, 0.0f, look.sightsReach);
    Vector3 place = hip + (sights - hip) * aim_;
    // The cosine's absolute value dips the weapon twice for each full sideways sway, once a
    // stride.
    place += Vector3(kBob.x * std::sin(stride_), -kBob.y * std::abs(std::cos(stride_)), 0.0f) * bobShare;
    place += Vector3(0.0f, 0.2f * look.kickMetres, -look.kickMetres) * kick_;
    place += Vector3(-0.02f * dip_, -0.07f * dip_ - kDropMetres * lowered_, 0.0f);
    if (held.IsMelee()) place += Vector3(-0.12f, 0.03f, 0.06f) * swing_;
    if (held.grenade) place += Vector3(0.02f, 0.09f, -0.06f) * swing_;
    model.root->SetLocalPosition(place);
    model.root->SetLocalRotation(Turn(held, model));
    flashShown_ = firearm && !scoped_ && sinceShot >= 0.0f && sinceShot < kMuzzleFlashSeconds;
    ShowFlash(model, flashShown_, held.shootStartTime);
}

Quaternion WeaponFigure::Turn(const WeaponUnit& held, const Model& model) const {
    const WeaponModel& look = WeaponModels::Of(model.kind);
    // Positive pitch points down, so the kick lifts the muzzle while a switch or reload lowers it.
    // Full aim halves the kick's turn.
    float pitch = -look.kickDegrees * kick_ * (1.0f - 0.5f * aim_) + kDropDegrees * lowered_ + 20.0f * dip_;
    float yaw = kHipYawDegrees * (1.0f - aim_);
    float roll = 35.0f * dip_;
    if (held.IsMelee()) {
        pitch += 30.0f * swing_;
        yaw += 70.0f * swing_;
        roll -= 40.0f * swing_;
    }
    if (held.grenade) pitch -= 60.0f * swing_;
    return Rotation::Euler(pitch, yaw, roll);
}

// The flames turn a little from shot to shot, by the shot's time, so no two look alike.
void WeaponFigure::ShowFlash(const Model& model, bool shown, float shotTime) {
    // The two crossed flames are equally long, so the star repeats every 90 degrees and larger
    // angles would add nothing. The angle depends on the shot's time alone, so it holds still
    // while one flash lasts.
    const float roll = std::fmod(std::abs(shotTime) * 7919.0f, 90.0f);
    for (MeshRenderer* flame : model.flash) {
        flame->material.color = shown ? kMuzzleFlash : kHiddenFlash;
        if (shown) {
            Transform& place = flame->transform();
            place.SetLocalRotation(Rotation::Euler(0.0f, 0.0f, roll));
        }
    }
}

void WeaponFigure::Hide(Model& model, bool hidden) {
    // The slot comes from the model's address, so `model` must be an element of models_, not a
    // copy.
    const int slot = static_cast<int>(&model - models_.data());
    // Returns when the model is already in the wanted state, so colours are written only on a
    // change. hiddenSlot_ remembers a single model, so one must be shown again before another is
    // hidden.
    if ((hiddenSlot_ == slot) == hidden) return;
    hiddenSlot_ = hidden ? slot : -1;
    for (const Piece& piece : model.pieces) {
        piece.renderer->material.color =
            hidden ? Color{piece.color.r, piece.color.g, piece.color.b, 0.0f} : piece.color;
    }
}

}  // namespace engine
