/*
 * Connects framework events to game code; the throw hook looks the HUD up at each throw, so it can
 * be installed before one exists.
 */
#include "session/GameHooks.h"

#include "combat/EnemyDeathSequence.h"
#include "platform/framework/FrameworkHooks.h"
#include "screens/HudMenuListener.h"

void GameHooks::Install() {
    EnemyDeathSequence::Install();
    engine::FrameworkHooks::Get().grenadeThrown = [] {
        if (HudMenuListener::Instance) HudMenuListener::Instance->ConsumeAndUpdateGrenades();
    };
}
