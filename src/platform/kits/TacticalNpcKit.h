#pragma once
// The tactical NPC kit: characters made of hit boxes (TacticalHitBox) feeding one health
// (TacticalHealth), an NpcBrain for their behaviour, and squads (SquadCaptain, SquadFollower).
// This system holds the place where the kit hands a death over to the game's own rules.

#include "platform/core/EngineSystem.h"

#include <functional>

namespace engine {

class TacticalHealth;

class TacticalNpcKit final : public EngineSystem {
public:
    // The running engine's kit.
    static TacticalNpcKit& Get();

    // The game's death step: runs once per character, after it went limp and before its brain
    // stops and its health switches off.
    std::function<void(TacticalHealth& health)> deathStep;
};

}  // namespace engine
