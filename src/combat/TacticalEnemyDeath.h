#pragma once
// TacticalEnemyDeath: the game's step in the death of an enemy of the tactical NPC kit, run
// after the kit has made it a ragdoll and before it stops its brain and health. It counts the
// kill in the scoreboard, shows "Menus/ScoreCounterTop" and reports the kill to the scene's
// kill_detection, and takes it off the minimap. Unlike a framework soldier's death it neither refreshes the HUD's kill
// readout nor starts a wave. It listens to the kit's characterDied for as long as it lives.

#include "platform/core/Component.h"

namespace engine {
class TacticalHealth;
}

class TacticalEnemyDeath final : public engine::Component {
public:
    void Awake() override;
    static void Run(engine::TacticalHealth& health);
};
