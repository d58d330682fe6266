#pragma once
// FriendlySoldier: the friendly soldier of level 2, standing a few metres behind the player's
// spawn point and facing the same way. Used (the use key on it), it starts or stops following
// the player; a use press at a far floor sends it there while it follows.

#include "platform/kits/SoldierFigure.h"

namespace engine {
class Transform;
}
struct LevelPlan;

class FriendlySoldier {
public:
    static constexpr int kLevel = 2;
    static constexpr float kBehindPlayer = 2.0f;  // metres behind the spawn, away from the enemies
    // Bright green with a white armband, unlike any enemy.
    static constexpr engine::SoldierLook kLook{{0.2f, 0.85f, 0.25f}, {0.95f, 0.95f, 0.95f}};

    // Places `level`'s friendly soldier, if it has one, under `parent` (the level's root).
    static void Place(const LevelPlan& plan, int level, engine::Transform& parent);
};
