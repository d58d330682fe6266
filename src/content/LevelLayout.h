#pragma once
// LevelLayout: the content of one mission level, made by a small deterministic generator keyed
// by the scene and the level: the player's spawn point, 3 to 6 enemy spawn points 15 to 30
// metres away with a clear walk to it, cover boxes placed off those lines, and a few coins.

#include <string_view>
#include <vector>

#include "content/WorldKit.h"
#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Template.h"

struct CoverBox {
    engine::Vector3 centre;
    engine::Vector3 size;
};

struct LevelPlan {
    engine::Vector3 playerSpawn{0.0f};
    std::vector<engine::Vector3> enemySpawns;  // on the ground
    std::vector<CoverBox> covers;
    std::vector<engine::Vector3> coins;
};

struct LevelColors {
    Paint cover;
    engine::Color coin;
};

class LevelLayout {
public:
    static constexpr std::string_view kPlayerSpawnerTag = "PlayerSpawner";
    static constexpr std::string_view kEnemySpawnerTag = "EnemySpawner";
    static constexpr float kMinSpawnDistance = 15.0f;
    static constexpr float kMaxSpawnDistance = 30.0f;
    // Cover keeps at least this far (beside its own half-diagonal) from every spawn line.
    static constexpr float kLineClearance = 1.0f;
    static constexpr float kPlayerSpawnHeight = 1.0f;  // the player's body centre, just above the ground

    // The layout of `level` (1 to 24) in the scene whose layouts are keyed by `sceneSeed`.
    static LevelPlan Plan(int sceneSeed, int level);
    // A template building `level`'s content under a root named "Level <level>".
    static engine::Template Make(int sceneSeed, int level, LevelColors colors);
    // The ground distance from `point` to the segment from `a` to `b`.
    static float GroundDistanceToSegment(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b);

private:
    static engine::GameObject* Build(const LevelPlan& plan, int level, LevelColors colors);
};
