#pragma once
// The places where the world's soldiers hand over to the game's own rules. The game installs
// them once per engine; a hook left empty keeps the world's default behaviour.

#include "platform/core/EngineSystem.h"
#include "platform/world/DamageHit.h"

#include <functional>

namespace engine {

class HitZone;
class NpcHealth;

class WorldHooks final : public EngineSystem {
public:
    // The running engine's hooks.
    static WorldHooks& Get();

    // Replaces a hit zone's damage rule (HitZone::ApplyDamage after its checks). The rule passes
    // damage on with HitZone::PassDamage.
    std::function<void(HitZone& zone, const DamageHit& hit)> hitZoneDamage;
    // Runs once when a soldier dies into a ragdoll, after its death sound and before it leaves
    // the roster and goes limp: the game's enemy death sequence.
    std::function<void(NpcHealth& health)> npcDeath;
};

}  // namespace engine
