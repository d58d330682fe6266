#pragma once
// The enemy death sequence: what every enemy death into a ragdoll does in a gameplay scene.
// It counts the kill challenge and the scoreboard, hides the enemy's aim-assist collider and
// minimap marker, refreshes the HUD, and asks the scene's spawner for the next wave.

namespace engine {
class NpcHealth;
}

class EnemyDeathSequence {
public:
    // Installs the sequence as the world's death hook of the running engine.
    static void Install();
    static void Run(engine::NpcHealth& health);
};
