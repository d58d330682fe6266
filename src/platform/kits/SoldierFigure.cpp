/*
 * Builds a soldier from primitive shapes hung on an object's body parts, then animates it by
 * watching the soldier: its movement swings the legs, a change in the brain's next shot time
 * raises the gun, and a drop in hit points tints the pieces. Dress stores the look, builds the
 * figure and takes the first readings; after that LateUpdate compares each frame with the last. If
 * a body part is missing, nothing is built and LateUpdate does nothing.
 */
#include "platform/kits/SoldierFigure.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"

namespace engine {

namespace {

constexpr Color kSkin{0.78f, 0.6f, 0.46f};
constexpr Color kGear{0.1f, 0.1f, 0.1f};  // gun and boots
constexpr Color kMuzzleFlash{1.0f, 0.85f, 0.35f};
constexpr Color kHiddenFlash{1.0f, 0.85f, 0.35f, 0.0f};  // a renderer of no alpha is not drawn
constexpr float kHitFlashWhite = 0.65f;
constexpr float kFlinchDegrees = 12.0f;
constexpr float kStrideMetres = 0.7f;  // one leg's step: half the walk cycle
constexpr float kWalkSpeed = 3.0f;     // metres per second at the full swing
constexpr float kSwingSettle = 6.0f;   // the swing's reach follows the speed at this rate, per second
constexpr float kGunDegreesPerSecond = 600.0f;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Slot { Head, Chest, Pelvis, LeftHip, RightHip, Arms };
enum class Paint { Uniform, Accent, Skin, Gear };

// Where the pivots sit above the soldier's feet.
constexpr Vector3 kLeftHip{-0.11f, 0.84f, 0.0f};
constexpr Vector3 kRightHip{0.11f, 0.84f, 0.0f};
constexpr Vector3 kShoulders{0.0f, 1.42f, 0.0f};
// Just past the gun, whose long piece ends at 0.45 + 0.62 / 2 = 0.76 forward.
constexpr Vector3 kMuzzle{0.0f, 1.33f, 0.82f};

// One shape of the figure, placed above the soldier's feet as it stands with its gun level.
struct FigurePiece {
    Slot slot;
    PrimitiveType shape;
    Paint paint;
    Vector3 position;
    Vector3 size;
    float yawDegrees;
};

// Neighbouring pieces are sized to meet: a leg centred at 0.46 and 0.74 tall spans 0.09 to 0.83,
// from just inside the top of the boot to just under the hip pivot at 0.84.
constexpr FigurePiece kBody[] = {
    {Slot::Head, PrimitiveType::Sphere, Paint::Skin, {0.0f, 1.63f, 0.01f}, {0.22f, 0.25f, 0.22f}, 0.0f},
    {Slot::Head, PrimitiveType::Sphere, Paint::Uniform, {0.0f, 1.71f, -0.005f}, {0.29f, 0.2f, 0.3f}, 0.0f},
    {Slot::Chest, PrimitiveType::Cube, Paint::Uniform, {0.0f, 1.28f, 0.0f}, {0.44f, 0.46f, 0.26f}, 0.0f},
    {Slot::Pelvis, PrimitiveType::Cube, Paint::Uniform, {0.0f, 0.95f, 0.0f}, {0.4f, 0.2f, 0.25f}, 0.0f},
    {Slot::LeftHip, PrimitiveType::Cube, Paint::Uniform, {-0.11f, 0.46f, 0.0f}, {0.16f, 0.74f, 0.18f}, 0.0f},
    {Slot::LeftHip, PrimitiveType::Cube, Paint::Gear, {-0.11f, 0.05f, 0.04f}, {0.17f, 0.1f, 0.27f}, 0.0f},
    {Slot::RightHip, PrimitiveType::Cube, Paint::Uniform, {0.11f, 0.46f, 0.0f}, {0.16f, 0.74f, 0.18f}, 0.0f},
    {Slot::RightHip, PrimitiveType::Cube, Paint::Gear, {0.11f, 0.05f, 0.04f}, {0.17f, 0.1f, 0.27f}, 0.0f},
    {Slot::Arms, PrimitiveType::Cube, Paint::Uniform, {-0.17f, 1.36f, 0.2f}, {0.12f, 0.12f, 0.46f}, 20.0f},
    {Slot::Arms, PrimitiveType::Cube, Paint::Uniform, {0.15f, 1.32f, 0.17f}, {0.12f, 0.12f, 0.4f}, -20.0f},
    {Slot::Arms, PrimitiveType::Cube, Paint::Skin, {-0.07f, 1.35f, 0.42f}, {0.09f, 0.09f, 0.09f}, 0.0f},
    {Slot::Arms, PrimitiveType::Cube, Paint::Skin, {0.05f, 1.28f, 0.34f}, {0.09f, 0.09f, 0.09f}, 0.0f},
    {Slot::Arms, PrimitiveType::Cube, Paint::Gear, {0.0f, 1.32f, 0.45f}, {0.07f, 0.11f, 0.62f}, 0.0f},
    {Slot::Arms, PrimitiveType::Cube, Paint::Gear, {0.0f, 1.23f, 0.4f}, {0.05f, 0.13f, 0.07f}, 0.0f},
};
// Shares the left sleeve's yaw and lies on its axis, and is 0.14 thick against the sleeve's 0.12,
// so it shows all round it. Moving or turning the sleeve means moving this too.
constexpr FigurePiece kArmband{
    Slot::Arms, PrimitiveType::Cube, Paint::Accent, {-0.21f, 1.36f, 0.09f}, {0.14f, 0.14f, 0.1f}, 20.0f};
constexpr FigurePiece kVest{Slot::Chest,        PrimitiveType::Cube,   Paint::Accent,
                            {0.0f, 1.3f, 0.0f}, {0.47f, 0.36f, 0.29f}, 0.0f};

// The body part a slot hangs on: the framework's soldier's own, else the tactical one's.
Transform* FindPart(GameObject& root, const char* name, const char* otherwise = nullptr) {
    Transform* part = root.transform().Find(name);
    if (part == nullptr && otherwise != nullptr) part = root.transform().Find(otherwise);
    return part;
}

Color PaintColor(Paint paint, const SoldierLook& look) {
    switch (paint) {
        case Paint::Uniform:
            return look.uniform;
        case Paint::Accent:
            return look.accent;
        case Paint::Skin:
            return kSkin;
        case Paint::Gear:
            return kGear;
    }
    return look.uniform;
}

// The origin is where the parent sits above the feet, so subtracting it gives the local position:
// the gun at height 1.32 under the shoulders at 1.42 hangs at -0.1. This holds only while the
// parent is neither turned nor scaled against the root.
MeshRenderer* HangPiece(Transform& parent, Vector3 origin, const FigurePiece& piece, Color color) {
    GameObject* object = GameObject::Create("Figure Piece", &parent);
    object->SetLayer(parent.gameObject().layer());
    object->transform().SetLocalPosition(piece.position - origin);
    object->transform().SetLocalRotation(Rotation::Euler(0.0f, piece.yawDegrees, 0.0f));
    object->transform().SetLocalScale(piece.size);
    return object->AddComponent<MeshRenderer>(piece.shape, color);
}

Color Lighter(Color color, float white) {
    return {color.r + (1.0f - color.r) * white, color.g + (1.0f - color.g) * white, color.b + (1.0f - color.b) * white,
            color.a};
}

// Stops at the target and does not overshoot: from 10 towards 12 with a step of 5 gives 12. The
// step must not be negative.
float Approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

SoldierFigure* SoldierFigure::Dress(GameObject& root, const SoldierLook& look) {
    auto* figure = root.AddComponent<SoldierFigure>();
    figure->look_ = look;
    figure->Build(root);
    figure->OnEnable();  // reads the soldier now it is dressed
    return figure;
}

void SoldierFigure::Build(GameObject& root) {
    Transform* head = FindPart(root, "Head");
    Transform* chest = FindPart(root, "Chest");
    // A body with a single "Legs" part uses it for the pelvis and both legs. The legs still swing
    // apart, because each hangs on a hip pivot of its own.
    Transform* pelvis = FindPart(root, "Pelvis", "Legs");
    Transform* leftLeg = FindPart(root, "LeftLeg", "Legs");
    Transform* rightLeg = FindPart(root, "RightLeg", "Legs");
    // Checked before anything is created, so a body lacking a part is left without a half-made
    // figure.
    if (head == nullptr || chest == nullptr || pelvis == nullptr || leftLeg == nullptr || rightLeg == nullptr) return;
    hips_ = {AddPivot(*leftLeg, kLeftHip, "Figure Left Hip"), AddPivot(*rightLeg, kRightHip, "Figure Right Hip")};
    arms_ = AddPivot(*chest, kShoulders, "Figure Arms");
    // Each slot's transform and where its origin sits above the feet.
    const auto mount = [&](Slot slot) -> std::pair<Transform*, Vector3> {
        switch (slot) {
            case Slot::Head:
                // A local position equals the place above the feet only if the part is a direct
                // child of the root and the root stands at the feet. The pivots below use the
                // constants they were placed with.
                return {head, head->localPosition()};
            case Slot::Chest:
                return {chest, chest->localPosition()};
            case Slot::Pelvis:
                return {pelvis, pelvis->localPosition()};
            case Slot::LeftHip:
                return {hips_[0], kLeftHip};
            case Slot::RightHip:
                return {hips_[1], kRightHip};
            case Slot::Arms:
                return {arms_, kShoulders};
        }
        return {chest, chest->localPosition()};
    };
    const auto hang = [&](const FigurePiece& piece) {
        const auto [parent, origin] = mount(piece.slot);
        const Color color = PaintColor(piece.paint, look_);
        // The plain colour is kept beside the renderer so that ShowHitFlash can put it back
        // exactly. The count is not reset here, so Build is to run once per figure.
        pieces_[pieceCount_++] = {HangPiece(*parent, origin, piece, color), color};
    };
    // The one extra is the vest or armband: 14 body pieces and one accent make 15.
    static_assert(std::size(kBody) + 1 <= kMaxPieces);
    for (const FigurePiece& piece : kBody) hang(piece);
    hang(look_.accentKind == SoldierLook::Accent::Vest ? kVest : kArmband);

    // Shown by its colour's alpha: toggling its object would cost the frame allocations.
    GameObject* flash = GameObject::Create("Figure Muzzle Flash", arms_);
    // The flash hangs on the arms and so follows the gun, but it is not entered in pieces_, which
    // keeps the hit tint off it.
    flash->SetLayer(chest->gameObject().layer());
    flash->transform().SetLocalPosition(kMuzzle - kShoulders);
    flash->transform().SetLocalScale(Vector3(0.16f));
    muzzleFlash_ = flash->AddComponent<MeshRenderer>(PrimitiveType::Sphere, kHiddenFlash);
    muzzleFlash_->material.emission = 1.0f;
    arms_->SetLocalRotation(Rotation::Euler(lowered_, 0.0f, 0.0f));
}

// Adds an empty object at a joint, so that turning it swings the pieces below about the joint and
// not about their own centres. With a part at height 0.5, a hip at 0.84 gets a local height of
// 0.34.
Transform* SoldierFigure::AddPivot(Transform& part, Vector3 rootPosition, const char* name) {
    GameObject* pivot = GameObject::Create(name, &part);
    pivot->SetLayer(part.gameObject().layer());
    pivot->transform().SetLocalPosition(rootPosition - part.localPosition());
    return &pivot->transform();
}

// Takes fresh readings, so whatever happened while the figure was disabled is not taken for a
// stride, a shot or a hit. The brain and health components are looked up only here, so they must
// be on the object before Dress is called.
void SoldierFigure::OnEnable() {
    brain_ = GetComponent<NpcBrain>();
    health_ = GetComponent<NpcHealth>();
    tacticalHealth_ = GetComponent<TacticalHealth>();
    lastPosition_ = transform().position();
    seenNextShot_ = brain_ ? brain_->nextShotTime() : 0.0;
    lastHitPoints_ = HitPoints();
}

void SoldierFigure::LateUpdate() {
    // Build sets the hips, arms and flash together or not at all, so this one test covers the
    // pointers used below.
    if (arms_ == nullptr) return;
    SwingLegs();
    PoseGun();
    ShowHitFlash();
}

bool SoldierFigure::muzzleFlashShown() const {
    return muzzleFlash_ != nullptr && muzzleFlash_->material.color.a > 0.0f;
}

// NpcHealth goes first if both kinds are present. With neither the value stays 0, so no drop is
// seen and no hit shows.
float SoldierFigure::HitPoints() const {
    if (health_) return health_->hitPoints;
    if (tacticalHealth_) return tacticalHealth_->hitPoints;
    return 0.0f;
}

void SoldierFigure::SwingLegs() {
    const float seconds = Time::deltaTime();
    const Vector3 position = transform().position();
    const Vector3 moved = position - lastPosition_;
    lastPosition_ = position;
    // The position is stored before this return, so a move made while time stands still is dropped
    // and does not show up later as a burst of speed. It also guards the division below.
    if (seconds <= 0.0f) return;
    // Height is left out, so falling or being lifted does not move the legs.
    const float distance = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    const bool alive = brain_ && brain_->IsAlive();
    // Reach grows with speed up to kWalkSpeed: 1.5 metres per second gives half the full swing, 3
    // or more all of it. A dead or brainless soldier has a target of 0, so its legs settle
    // together.
    const float reach = alive ? kMaxSwingDegrees * std::min(distance / seconds / kWalkSpeed, 1.0f) : 0.0f;
    // At 6 per second, going from standing to the full swing takes a sixth of a second.
    swingReach_ = Approach(swingReach_, reach, kMaxSwingDegrees * kSwingSettle * seconds);
    // The phase follows distance and not time, so the steps keep pace with the ground: 0.7 metres
    // adds pi, one step, and 1.4 metres completes the cycle. Wrapping keeps the float small and so
    // precise.
    stride_ = std::fmod(stride_ + distance / kStrideMetres * kPi, 2.0f * kPi);
    swing_ = swingReach_ * std::sin(stride_);
    hips_[0]->SetLocalRotation(Rotation::Euler(swing_, 0.0f, 0.0f));
    hips_[1]->SetLocalRotation(Rotation::Euler(-swing_, 0.0f, 0.0f));
}

void SoldierFigure::PoseGun() {
    const double now = Time::timeAsDouble();
    // Any change in the next shot time is taken as a shot just fired; the brain is not asked
    // directly.
    if (brain_ && brain_->nextShotTime() != seenNextShot_) {
        seenNextShot_ = brain_->nextShotTime();
        lastShotTime_ = now;
    }
    const bool raised = now - lastShotTime_ < kRaisedSeconds;
    // At 60 frames per second the gun turns at most 10 degrees a frame, both up and down.
    lowered_ = Approach(lowered_, raised ? 0.0f : kLoweredDegrees, kGunDegreesPerSecond * Time::deltaTime());
    // Taken off the final angle and not stored in lowered_, so the arms jerk up and drop back at
    // once. hitFlashing_ still holds the previous frame's value here, as ShowHitFlash runs after
    // this.
    const float flinch = hitFlashing_ ? kFlinchDegrees : 0.0f;
    arms_->SetLocalRotation(Rotation::Euler(lowered_ - flinch, 0.0f, 0.0f));
    const bool flash = now - lastShotTime_ < kMuzzleFlashSeconds;
    muzzleFlash_->material.color = flash ? kMuzzleFlash : kHiddenFlash;
}

void SoldierFigure::ShowHitFlash() {
    const double now = Time::timeAsDouble();
    const float hitPoints = HitPoints();
    // Only a drop counts: 100 to 80 is a hit, 80 to 100 is not. A further hit during a flash
    // starts its time again.
    if (hitPoints < lastHitPoints_) hitTime_ = now;
    lastHitPoints_ = hitPoints;
    const bool flashing = now - hitTime_ < kHitFlashSeconds;
    // The pieces are recoloured only when a flash starts or ends, not in each frame between.
    if (flashing == hitFlashing_) return;
    hitFlashing_ = flashing;
    for (std::size_t i = 0; i < pieceCount_; ++i) {
        pieces_[i].renderer->material.color = flashing ? Lighter(pieces_[i].color, kHitFlashWhite) : pieces_[i].color;
    }
}

}  // namespace engine
