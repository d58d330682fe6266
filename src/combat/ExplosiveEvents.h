#pragma once
// ExplosiveEvents: what the game's explosives announce to whoever listens. One hub per engine.

#include "combat/ExplosiveBlast.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"

class ExplosiveEvents final : public engine::EngineSystem {
public:
    // The running engine's hub.
    static ExplosiveEvents& Get();

    // Once per blast, after its damage and pushes were dealt.
    engine::ListenerList<const ExplosiveBlast&> blasted;
};
