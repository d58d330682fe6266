#pragma once
// EnemyDeathSequence: what every enemy death into a ragdoll does in a gameplay scene that holds
// this component. It counts the kill challenge and the scoreboard, hides the enemy's aim-assist
// collider and minimap marker, refreshes the HUD, and asks the scene's spawner for the next
// wave (the survival wave manager in a survival run). It listens to the world's soldierDied for
// as long as it lives.

#include "platform/core/Component.h"

namespace engine {
class NpcHealth;
}

class EnemyDeathSequence final : public engine::Component {
public:
    void Awake() override;
    static void Run(engine::NpcHealth& health);
};
