#pragma once
// The places where the player's framework hands over to the game's own rules: the hit marker,
// the published ammunition, auto-shoot, the look sensitivity, the ammo text and the grenade
// count. The game installs them once per engine; a hook left empty does nothing.

#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class AmmoReadout;
class LookController;
class SightsController;
class WeaponUnit;

class FrameworkHooks final : public EngineSystem {
public:
    // The running engine's hooks.
    static FrameworkHooks& Get();

    // A shot or a swing of the player's weapon struck something that takes damage.
    std::function<void(WeaponUnit& weapon, const RaycastHit& hit)> weaponHit;
    // At the end of the held weapon's frame update, and after every frame's updates.
    std::function<void(WeaponUnit& weapon)> weaponUpdate;
    std::function<void(WeaponUnit& weapon)> weaponLateUpdate;
    // Every frame of the sights controller, after it took the held weapon's reload state.
    std::function<void(SightsController& sights)> sightsUpdate;
    // Before the look controller's first frame.
    std::function<void(LookController& look)> lookStart;
    // Fills the readout's shown values, every frame before it compares them with the last shown.
    std::function<void(AmmoReadout& readout)> ammoShown;
    // Once at the end of every off-hand grenade throw.
    std::function<void()> grenadeThrown;
};

}  // namespace engine
