#pragma once
// What the player's framework announces to whoever listens: a weapon of the player fired or
// struck something that takes damage, an off-hand grenade throw ended, a thrown grenade went
// off. Any number of listeners may subscribe; one added with an owner is dropped once the owner
// is deleted. One hub per engine.

#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"
#include "platform/physics/RaycastHit.h"
#include "platform/world/ShotTrace.h"

namespace engine {

class WeaponUnit;

class FrameworkEvents final : public EngineSystem {
public:
    // The running engine's hub.
    static FrameworkEvents& Get();

    // A shot or a swing of the player's weapon struck a Damageable, after it took the damage.
    ListenerList<WeaponUnit&, const RaycastHit&> weaponHit;
    // Every round a firearm of the player fired, after what it struck took the shot.
    ListenerList<WeaponUnit&, const ShotTrace&> shotFired;
    // Once at the end of every off-hand grenade throw.
    ListenerList<> grenadeThrown;
    // Once when a thrown grenade goes off, at its centre, after its blast was dealt.
    ListenerList<Vector3> grenadeExploded;
};

}  // namespace engine
