#pragma once
// PlayerReticle: the player's crosshair, hit marker and use key, run on FPSPlayer's fields. Each
// frame it flashes the hit marker after a landed shot, shows or hides the crosshair and sets its
// alpha, tracks the use key and casts the short use ray: over a "Usable" object the crosshair
// becomes a use reticle and a quick double press uses the object, over a friendly soldier a
// press starts or stops its following, and a press at a far floor sends the followers there.
// After the frame it moves the crosshair and hit marker to where the held weapon points.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/KeptComponent.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Camera;
class GameObject;
class NpcBrain;
class WeaponInventory;
class WeaponUnit;
}  // namespace engine

class FPSPlayer;

class PlayerReticle {
public:
    static constexpr std::string_view kUsableTag = "Usable";
    static constexpr std::string_view kActivateObjectMessage = "ActivateObject";
    static constexpr float kHitMarkerSeconds = 0.3f;
    static constexpr float kDoublePressSeconds = 0.4f;

    explicit PlayerReticle(FPSPlayer& player) : player_(player) {}

    // Before the first frame: sprites, colours, and the hit marker listening to weapon hits.
    void SetUp();
    // The frame steps, in order: hit marker, crosshair visibility and alpha, use key, use ray.
    void Update();
    // After the frame: the crosshair and hit marker go where the held weapon points.
    void LateUpdate();

    void UpdateHitmarker();
    // True shows the normal crosshair, false the use reticle `pickupTex`.
    void UpdateReticle(bool reticleType);
    // The use reticle for a "Usable" object under the crosshair.
    const std::string& PickupTexFor(const engine::GameObject& object) const;

private:
    void UpdateCrosshairVisibility(const engine::WeaponUnit& weapon);
    void UpdateCrosshairAlpha(const engine::WeaponUnit& weapon);
    void TrackUseKey();
    void CastUseRay(const engine::WeaponUnit& weapon);
    bool Busy(const engine::WeaponUnit& weapon) const;
    void RestoreCrosshair();
    void MissedUse(const engine::WeaponUnit& weapon);
    void UseUsable();
    void UseSoldier(engine::NpcBrain* soldier);
    // The ray of the view: along the weapon's look in first person, past the body in third.
    std::optional<engine::RaycastHit> CastFromView(const engine::WeaponUnit& weapon, float distance) const;
    const std::string& WeaponPickupTex(const engine::WeaponInventory& inventory, int weaponNumber, bool removeOnUse,
                                       const std::string& own) const;
    const std::string& OrPickupReticle(const std::string& sprite) const;
    engine::Vector3 CrosshairPosition(const engine::WeaponUnit* weapon);

    FPSPlayer& player_;
    engine::KeptComponent<engine::Camera> camera_;  // of the main camera's object
};
