#pragma once
// ExplosiveBarrels: the explosive barrels of the mission levels. Every third level (2, 5, ...,
// 23) holds one beside the path of its first enemy spawn point, near where soldiers appear and
// far enough from the player's spawn point that its blast cannot reach a player standing there.
// Each barrel leaves short-lived sparks and its sound where it went off.

#include "platform/core/Template.h"

struct LevelPlan;

namespace engine {
class Transform;
}

class ExplosiveBarrels {
public:
    static constexpr float kPathShare = 0.92f;  // of the way from the player's spawn to the soldiers'
    static constexpr float kBesidePath = 1.5f;  // metres to the side of the path
    static constexpr float kEffectSeconds = 1.5f;

    static bool InLevel(int level) { return level % 3 == 2; }
    // Adds `level`'s barrels (none in most levels) under `parent`.
    static void Place(const LevelPlan& plan, int level, engine::Transform& parent);
    // The sparks and sound a barrel leaves where it went off.
    static engine::Template Effect();
};
