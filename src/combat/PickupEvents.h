#pragma once
// What the level's pickups announce to whoever listens (the autoplay transcript): a coin was
// taken, a weapon pickup was used. Listeners added with an owner are dropped with it. One hub
// per engine.

#include "combat/WeaponPickupUse.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"

class PickupEvents final : public engine::EngineSystem {
public:
    // The running engine's hub.
    static PickupEvents& Get();

    // A coin was taken: the score it added to the level's coin count and the gold it paid.
    engine::ListenerList<int, int> coinTaken;
    engine::ListenerList<const WeaponPickupUse&> weaponPickupUsed;
};
