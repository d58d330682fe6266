#pragma once
// SoldierFigure: the look of a soldier: a figure of primitives (a helmeted head, torso, arms
// holding a gun, legs with boots) in its uniform, hung as collider-free visuals under the
// soldier's body parts, so it falls with them when the soldier goes limp. Each frame it only
// reads the soldier: its legs swing with how fast it moves, it raises its gun and shows a muzzle
// flash when its brain fires, and it flashes when its health drops. It changes no game state.
//
// Body parts it dresses, by name: "Head", "Chest", and either "Pelvis", "LeftLeg", "RightLeg"
// (the framework's soldier) or one "Legs" (a tactical character).

#include <array>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {

class MeshRenderer;
class NpcBrain;
class NpcHealth;
class TacticalHealth;

struct SoldierLook {
    enum class Accent { Armband, Vest };
    Color uniform;
    Color accent;
    Accent accentKind = Accent::Armband;
};

class SoldierFigure final : public Component {
public:
    static constexpr float kMuzzleFlashSeconds = 0.05f;
    static constexpr float kHitFlashSeconds = 0.12f;
    static constexpr float kRaisedSeconds = 1.2f;  // the gun stays up this long after a shot: past the next one
    static constexpr float kLoweredDegrees = 35.0f;
    static constexpr float kMaxSwingDegrees = 32.0f;

    // Dresses the soldier under `root` in `look` and returns its figure.
    static SoldierFigure* Dress(GameObject& root, const SoldierLook& look);

    void OnEnable() override;
    void LateUpdate() override;

    const SoldierLook& look() const { return look_; }
    // The figure's state, for tests: the legs' swing, the gun's lowering (degrees), whether the
    // muzzle flash shows and whether the figure shows its hit flash.
    float legSwingDegrees() const { return swing_; }
    float gunLoweredDegrees() const { return lowered_; }
    bool muzzleFlashShown() const;
    bool hitFlashShown() const { return hitFlashing_; }

private:
    static constexpr std::size_t kMaxPieces = 16;
    struct Piece {
        MeshRenderer* renderer;
        Color color;
    };

    void Build(GameObject& root);
    Transform* AddPivot(Transform& part, Vector3 rootPosition, const char* name);
    float HitPoints() const;
    void SwingLegs();
    void PoseGun();
    void ShowHitFlash();

    SoldierLook look_;
    std::array<Piece, kMaxPieces> pieces_{};
    std::size_t pieceCount_ = 0;
    std::array<Transform*, 2> hips_{};
    Transform* arms_ = nullptr;
    MeshRenderer* muzzleFlash_ = nullptr;
    Ref<NpcBrain> brain_;
    Ref<NpcHealth> health_;
    Ref<TacticalHealth> tacticalHealth_;
    Vector3 lastPosition_{0.0f};
    float stride_ = 0.0f;      // the walk cycle's phase, radians
    float swingReach_ = 0.0f;  // how far the legs swing at this speed, degrees
    float swing_ = 0.0f;
    float lowered_ = kLoweredDegrees;
    double lastShotTime_ = -1.0e9;
    double seenNextShot_ = 0.0;
    float lastHitPoints_ = 0.0f;
    double hitTime_ = -1.0e9;
    bool hitFlashing_ = false;
};

}  // namespace engine
