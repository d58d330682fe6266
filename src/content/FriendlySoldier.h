#pragma once
// FriendlySoldier: the friendly soldier of level 2, standing a few metres behind the player's
// spawn point and facing the same way. Used (the use key on it), it starts or stops following
// the player; a use press at a far floor sends it there while it follows.

namespace engine {
class Transform;
}
struct LevelPlan;

class FriendlySoldier {
public:
    static constexpr int kLevel = 2;
    static constexpr float kBehindPlayer = 2.0f;  // metres behind the spawn, away from the enemies

    // Places `level`'s friendly soldier, if it has one, under `parent` (the level's root).
    static void Place(const LevelPlan& plan, int level, engine::Transform& parent);
};
