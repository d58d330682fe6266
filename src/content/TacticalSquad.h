#pragma once
// TacticalSquad: the enemies of the tactical NPC kit that some mission levels hold beside the
// spawner's soldiers: every fourth level places two of them, standing a few metres aside of
// its first two enemy spawn points. Each is a hostile brain on a tactical health fed by head,
// chest and leg hit boxes, whose kinematic bodies fall free when it dies.

#include "platform/core/Color.h"

#include "platform/kits/SoldierFigure.h"

namespace engine {
class Transform;
}
struct LevelPlan;

class TacticalSquad {
public:
    static constexpr int kLevelInterval = 4;  // levels 4, 8, ... hold the squad
    static constexpr int kMembers = 2;
    static constexpr float kSideOffset = 2.5f;  // metres beside the spawn point
    static constexpr float kHitPoints = 100.0f;
    static constexpr float kHeadMultiplier = 3.0f;
    // Black with a tan vest, apart from the spawner's soldiers.
    static constexpr engine::SoldierLook kLook{
        {0.07f, 0.07f, 0.08f}, {0.72f, 0.6f, 0.4f}, engine::SoldierLook::Accent::Vest};

    // Places `level`'s squad, if it has one, under `parent` (the level's root).
    static void Place(const LevelPlan& plan, int level, engine::Transform& parent);
    static bool HasSquad(int level) { return level % kLevelInterval == 0; }
};
