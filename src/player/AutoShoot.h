#pragma once
// AutoShoot: the auto-shoot switch's step beside a weapon unit of the player. After every frame
// it casts a ray from just in front of the player along the camera's forward: while auto-shoot
// is on and the ray rests on an enemy's hit box or flesh for more than 0.1 seconds, the weapon
// is asked to fire every frame and the crosshair turns red; on anything else the crosshair turns
// white and the delay starts over. A ray that hits nothing, or auto-shoot off, changes nothing.

#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class WeaponUnit;
}  // namespace engine

class FPSPlayer;

class AutoShoot final : public engine::Component {
public:
    static constexpr float kFireDelay = 0.1f;   // seconds on an enemy before the first shot
    static constexpr float kStartShare = 0.9f;  // the ray starts this share of the camera's distance ahead
    static constexpr std::string_view kHitBoxTag = "HitBox";
    static constexpr std::string_view kFleshTag = "Flesh";

    float autoFireTimer = 0.0f;
    engine::RaycastHit hit;
    engine::Ref<engine::WeaponUnit> weapon;     // found on the same object when not set
    engine::Ref<FPSPlayer> FPSPlayerComponent;  // found on the weapon's player object when not set

    void Start() override;
    void LateUpdate() override;

private:
    void SetCrosshairColor(engine::Color color) const;
};
