#pragma once
// LevelPickups: the collectables of a mission level. Every placed coin pays gold; on some levels
// a few pickup points lie along the first spawn lines, just in front of the player's spawn,
// and a ScenePickups scatters a weapon, an ammunition box and a medkit over them.

#include <cstddef>

#include "content/LevelLayout.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelPickups {
public:
    static constexpr float kPointDistance = 3.0f;  // metres from the player's spawn
    static constexpr std::size_t kMaxPoints = 4;

    // Whether `level` scatters pickups: every fourth level from level 2.
    static constexpr bool HasPickups(int level) { return level % 4 == 2; }
    // What the coin with `index` in `level` pays.
    static constexpr int CoinAmount(int level, std::size_t index) {
        return 5 + 5 * static_cast<int>((static_cast<std::size_t>(level) + index) % 3);
    }

    // Makes a placed coin pay: its amount, its sound and its minimap marker.
    static void PayingCoin(engine::GameObject& coin, int level, std::size_t index);
    // The pickup points and their scatterer, on the levels that have pickups.
    static void Build(engine::Transform& parent, const LevelPlan& plan, int level);
    // Pickup points along the first spawn lines and a scatterer of a weapon, an ammunition box
    // and a medkit over them.
    static void Scatter(engine::Transform& parent, const LevelPlan& plan);
};
