#pragma once
// The tactical NPC kit: characters made of hit boxes (TacticalHitBox) feeding one health
// (TacticalHealth), an NpcBrain for their behaviour, and squads (SquadCaptain, SquadFollower).
// This system announces each character's death to whoever listens (the game's own death step).

#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"

namespace engine {

class TacticalHealth;

class TacticalNpcKit final : public EngineSystem {
public:
    // The running engine's kit.
    static TacticalNpcKit& Get();

    // Once per character, after it went limp and before its brain stops and its health
    // switches off.
    ListenerList<TacticalHealth&> characterDied;
};

}  // namespace engine
