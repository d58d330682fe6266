#pragma once
// WeaponFigure: the player's weapons as the player sees them: a model of primitives for each
// weapon (WeaponModels), hung as collider-free visuals under the weapon's object, so only the held
// weapon's shows, on the player's weapon layer, which the window draws in a pass of its own over
// the world. It sits on the inventory's object and each frame only reads the held weapon and
// poses its model: a kick and a muzzle flash on every shot, a dip over a reload, lowering and
// raising on a switch, the knife's swing, the grenade's throw, a bob while walking, and the move
// to the centre while the game says the player aims down sights. A sniper rifle aimed shows its
// scope instead of its model. It changes no game state.

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/framework/WeaponKind.h"

namespace engine {

class MeshRenderer;
class WeaponInventory;
class WeaponUnit;

class WeaponFigure final : public Component {
public:
    static constexpr float kFieldOfView = 50.0f;  // the view model's, whatever the camera's
    static constexpr float kMuzzleFlashSeconds = 0.05f;
    static constexpr float kAimSeconds = 0.15f;  // to raise the sights, or to lower them
    static constexpr float kScopeAt = 0.9f;      // share of the raise at which a scope takes over
    static constexpr Color kMuzzleFlash{1.0f, 0.9f, 0.5f};
    static constexpr Vector3 kHip{0.12f, -0.13f, 0.42f};  // the grip's place in the view, metres
    static constexpr Vector3 kSights{0.0f, -0.075f, 0.40f};

    bool aimed = false;  // the player aims down sights; the game sets it every frame

    // Hangs the model of `kind` under `weapon`'s object, posed by its inventory's figure.
    static void Dress(WeaponUnit& weapon, WeaponKind kind);

    void LateUpdate() override;

    // The pose's parts, each from 0 to 1: the kick of the last shot, the lowering of a switch, the
    // dip of a reload, the knife's swing or grenade's throw, and the raise of the sights.
    float kick() const { return kick_; }
    float lowered() const { return lowered_; }
    float reloadDip() const { return dip_; }
    float swing() const { return swing_; }
    float aimBlend() const { return aim_; }
    bool muzzleFlashShown() const { return flashShown_; }
    bool scopeShown() const { return scoped_; }
    // Whether the held weapon has a model and shows it.
    bool modelShown() const;

private:
    struct Piece {
        MeshRenderer* renderer;
        Color color;
    };
    struct Model {
        WeaponKind kind = WeaponKind::Hand;
        Transform* root = nullptr;
        std::vector<Piece> pieces;
        std::vector<MeshRenderer*> flash;
        MeshRenderer* thrown = nullptr;  // the grenade that leaves the hand
    };

    static WeaponFigure& Of(WeaponInventory& inventory);
    void Build(WeaponUnit& weapon, WeaponKind kind);
    void TrackSwitch(float now);
    void Walk(float seconds);
    void Pose(const WeaponUnit& held, const Model& model, float now);
    Quaternion Turn(const WeaponUnit& held, const Model& model) const;
    void ShowFlash(const Model& model, bool shown, float shotTime);
    void Hide(Model& model, bool hidden);

    Ref<WeaponInventory> inventory_;
    std::vector<Model> models_;  // by slot
    int heldSlot_ = -1;
    int hiddenSlot_ = -1;
    bool wasSwitching_ = false;
    float switchStart_ = -16.0f;
    float raiseStart_ = -16.0f;
    Vector3 lastPosition_{0.0f};
    float stride_ = 0.0f;  // the walk's phase, radians
    float walk_ = 0.0f;    // how much of a full bob the pace gives
    float kick_ = 0.0f;
    float lowered_ = 1.0f;
    float dip_ = 0.0f;
    float swing_ = 0.0f;
    float aim_ = 0.0f;
    bool flashShown_ = false;
    bool scoped_ = false;
};

}  // namespace engine
