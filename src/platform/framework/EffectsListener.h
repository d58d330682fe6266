#pragma once
// EffectsListener: turns the fight's events into what shows of them in WorldEffects. Every round
// of the player's firearms leaves a tracer from the weapon to where it went and, where it struck,
// a red puff on a soldier's body, or a dust puff and, on scenery that neither moves nor breaks,
// a bullet mark. Every soldier's
// shot leaves a tracer from its gun to the player's chest on a hit, or past the player on a miss
// (the miss's offset from a hash of the shot's count, never from the game's random numbers),
// ending on the scenery it meets. Every blast leaves its flash, fireball and smoke. It only
// reads the world and writes effects. One per engine, created with the game's content.

#include <cstdint>

#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/RaycastHit.h"
#include "platform/world/ShotTrace.h"

namespace engine {

class NpcBrain;
class WeaponUnit;

class EffectsListener final : public EngineSystem {
public:
    EffectsListener();

private:
    void PlayerShot(const WeaponUnit& weapon, const ShotTrace& trace);
    void SoldierShot(const NpcBrain& soldier, bool hit);
    // A dust puff where a shot struck something other than a soldier, and a bullet mark there
    // on what neither moves nor breaks.
    static void StruckScenery(const RaycastHit& struck);

    std::uint32_t soldierShots_ = 0;
};

}  // namespace engine
