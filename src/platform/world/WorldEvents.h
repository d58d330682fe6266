#pragma once
// What the world's soldiers announce to whoever listens: a soldier fired, a hit zone was
// struck, a soldier died into a ragdoll, an explosive went off. Any number of listeners may subscribe; one added with
// an owner is dropped once the owner is deleted. One hub per engine.

#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"
#include "platform/core/MathTypes.h"
#include "platform/world/DamageHit.h"

namespace engine {

class HitZone;
class NpcBrain;
class NpcHealth;

class WorldEvents final : public EngineSystem {
public:
    // The running engine's hub.
    static WorldEvents& Get();

    // A hit zone passed a hit on to its soldier's health (the soldier's hit points already
    // show the hit; a fatal hit has run soldierDied first).
    ListenerList<HitZone&, const DamageHit&> zoneStruck;
    // Every shot a soldier fired at its target, after a hit's damage; `hit`: it passed the
    // soldier's accuracy roll.
    ListenerList<NpcBrain&, bool> soldierFired;
    // Once when a soldier dies into a ragdoll, after its death sound and before it leaves the
    // roster and goes limp: where the game runs its enemy death sequence.
    ListenerList<NpcHealth&> soldierDied;
    // Once per blast of any explosive (grenade, mine, barrel, the flat scene's blast), at its
    // centre, after its damage and pushes: for what only shows or sounds it.
    ListenerList<Vector3> exploded;
};

}  // namespace engine
