/*
 * Plans a level as plain data, then builds the scene from it. Plan draws its positions from a
 * generator seeded by the scene seed and the level, so the same pair gives the same plan. Make
 * wraps both steps in a template whose builder works the plan out again when it runs. Build turns
 * the plan into markers, cover blocks and coins under one root, then passes it on to the helpers
 * that add the rest. The order of the draws is part of the result: an added or moved draw changes
 * the ones after it.
 */
#include "content/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "content/ExplosiveBarrels.h"
#include "content/FriendlySoldier.h"
#include "content/LevelPickups.h"
#include "content/LevelSetPieces.h"
#include "content/SquadSetup.h"
#include "content/TacticalSquad.h"
#include "content/WorldKit.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/WorldLayers.h"

using engine::Vector3;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPlayerAreaHalf = 8.0f;  // the player spawns within this square around the centre
constexpr int kCoverAttempts = 6;
constexpr float kCoinRadius = 0.35f;
constexpr float kCoinHeight = 0.8f;

// A small generator of its own (splitmix64), so a level's layout never depends on, or
// disturbs, the engine's seeded game randomness.
class LayoutRandom {
public:
    explicit LayoutRandom(std::uint64_t seed) : state_(seed) {}
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    // Both ends are included: Range(3, 6) adds a remainder of 0 to 3 to 3. A maxInclusive of min -
    // 1 would make the divisor zero.
    int Range(int min, int maxInclusive) {
        return min + static_cast<int>(Next() % static_cast<std::uint64_t>(maxInclusive - min + 1));
    }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, as many as a float holds exactly, so the result can be 0 but never
    // rounds up to 1.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }
    std::uint64_t state_;
};

// Angle 0 points along +z and a quarter turn along +x. The centre's height is dropped, so the
// point lies at y = 0.
Vector3 OnGround(Vector3 centre, float angle, float distance) {
    return Vector3(centre.x + std::sin(angle) * distance, 0.0f, centre.z + std::cos(angle) * distance);
}

float HalfDiagonal(Vector3 size) { return 0.5f * std::hypot(size.x, size.z); }

// Treats the box as a circle around its footprint: a 2 by 2 box counts as about 1.41 plus the
// clearance. With no spawns everything passes, so the spawns must be placed first.
bool ClearOfLines(const LevelPlan& plan, const CoverBox& box) {
    const float keep = HalfDiagonal(box.size) + LevelLayout::kLineClearance;
    return std::ranges::all_of(plan.enemySpawns, [&](Vector3 spawn) {
        return LevelLayout::GroundDistanceToSegment(box.centre, spawn, plan.playerSpawn) > keep;
    });
}

void PlaceSpawns(LevelPlan& plan, LayoutRandom& random, float baseAngle, int count) {
    const float sector = kTwoPi / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The jitter keeps neighbouring spawns at least 0.6 of a sector apart: with four spawns,
        // 54 of 90 degrees.
        const float angle = baseAngle + sector * (static_cast<float>(i) + random.Range(-0.2f, 0.2f));
        const float distance = random.Range(LevelLayout::kMinSpawnDistance, LevelLayout::kMaxSpawnDistance);
        plan.enemySpawns.push_back(OnGround(plan.playerSpawn, angle, distance));
    }
}

// Cover sits between the spawn lines, halfway round from one line to the next; a box that
// would still reach a line is tried again smaller and nearer the middle of its sector.
void PlaceCovers(LevelPlan& plan, LayoutRandom& random, float baseAngle, int count) {
    // Sectors follow the spawn count, which must not be zero, and not the cover count. With three
    // spawns and five covers, the last two covers reuse the angles of the first two.
    const float sector = kTwoPi / static_cast<float>(plan.enemySpawns.size());
    for (int i = 0; i < count; ++i) {
        const float angle = baseAngle + sector * (static_cast<float>(i) + 0.5f);
        // All four values are drawn before the retries, so the number of attempts does not shift
        // later draws.
        const float distance = random.Range(6.0f, 12.0f);
        const float depth = random.Range(1.0f, 2.5f);
        const float height = random.Range(1.2f, 2.0f);
        const float width = random.Range(1.0f, 2.5f);
        Vector3 size(width, height, depth);
        // Each retry scales width and depth by 0.8 and keeps the height: 2.5 becomes 2.0, then
        // 1.6, and about 0.82 on the sixth try. A box that never fits is left out, so the plan may
        // hold fewer covers than count.
        for (int attempt = 0; attempt < kCoverAttempts; ++attempt, size *= Vector3(0.8f, 1.0f, 0.8f)) {
            Vector3 centre = OnGround(plan.playerSpawn, angle, distance);
            centre.y = size.y / 2.0f;
            if (const CoverBox box{centre, size}; ClearOfLines(plan, box)) {
                plan.covers.push_back(box);
                break;
            }
        }
    }
}

void PlaceCoins(LevelPlan& plan, LayoutRandom& random, int count) {
    for (int i = 0; i < count; ++i) {
        const float distance = random.Range(3.0f, 10.0f);
        const float angle = random.Range(0.0f, kTwoPi);
        Vector3 coin = OnGround(plan.playerSpawn, angle, distance);
        coin.y = kCoinHeight;
        plan.coins.push_back(coin);
    }
}

}  // namespace

LevelPlan LevelLayout::Plan(int sceneSeed, int level) {
    // The factor of 1000 keeps levels 0 to 999 of different scenes on different seeds: scene 2,
    // level 5 gives 2005.
    LayoutRandom random(static_cast<std::uint64_t>(sceneSeed) * 1000u + static_cast<std::uint64_t>(level));
    LevelPlan plan;
    // Each coordinate is drawn in its own statement because C++ leaves the evaluation order of
    // function arguments open; drawing both inside one call could swap them between compilers.
    const float spawnZ = random.Range(-kPlayerAreaHalf, kPlayerAreaHalf);
    const float spawnX = random.Range(-kPlayerAreaHalf, kPlayerAreaHalf);
    plan.playerSpawn = Vector3(spawnX, kPlayerSpawnHeight, spawnZ);
    const float baseAngle = random.Range(0.0f, kTwoPi);
    PlaceSpawns(plan, random, baseAngle, random.Range(3, 6));
    PlaceCovers(plan, random, baseAngle, random.Range(3, 5));
    PlaceCoins(plan, random, random.Range(3, 5));
    return plan;
}

float LevelLayout::GroundDistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
    const engine::Vector2 p(point.x, point.z), from(a.x, a.z), to(b.x, b.z);
    const engine::Vector2 span = to - from;
    const float lengthSquared = glm::dot(span, span);
    // The nearest place along the segment, clamped so that points past an end measure to that end.
    // From (0, 0) to (10, 0), the point (13, 4) gives 1.3, clamped to 1, and a distance of 5. A
    // segment of no length uses its start and avoids dividing by zero.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - from, span) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (from + span * t));
}

engine::Template LevelLayout::Make(int sceneSeed, int level, LevelColors colors) {
    return engine::Template("Level " + std::to_string(level),
                            [sceneSeed, level, colors] { return Build(Plan(sceneSeed, level), level, colors); });
}

engine::GameObject* LevelLayout::Build(const LevelPlan& plan, int level, LevelColors colors) {
    engine::GameObject* root = engine::GameObject::Create("Level " + std::to_string(level));
    engine::Transform& parent = root->transform();
    // Needs at least one enemy spawn; Plan provides three to six. The player's marker faces this
    // one.
    const Vector3 firstSpawn = plan.enemySpawns.front();
    WorldKit::Marker("PlayerSpawner", kPlayerSpawnerTag, parent, plan.playerSpawn,
                     WorldKit::YawToward(plan.playerSpawn, firstSpawn));
    for (std::size_t i = 0; i < plan.enemySpawns.size(); ++i) {
        const Vector3 spawn = plan.enemySpawns[i];
        WorldKit::Marker("EnemySpawner " + std::to_string(i + 1), kEnemySpawnerTag, parent, spawn,
                         WorldKit::YawToward(spawn, plan.playerSpawn));
    }
    for (std::size_t i = 0; i < plan.covers.size(); ++i) {
        WorldKit::Block("Cover " + std::to_string(i + 1), parent, plan.covers[i].centre, plan.covers[i].size,
                        colors.cover);
    }
    for (std::size_t i = 0; i < plan.coins.size(); ++i) {
        engine::GameObject* coin = engine::GameObject::Create("Coin " + std::to_string(i + 1), &parent);
        coin->SetLayer(engine::WorldLayers::kIgnoreRaycast);  // weapons' and soldiers' rays pass it
        coin->transform().SetLocalPosition(plan.coins[i]);
        // A gold disc on its edge, with a glint that shows in shade; Coins_pickup spins it.
        coin->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Disc, colors.coin)->material.emission = 0.3f;
        auto* trigger = coin->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(kCoinRadius);
        // The pickup gets the zero-based index, while the object's name counts from 1.
        LevelPickups::PayingCoin(*coin, level, i);
    }
    TacticalSquad::Place(plan, level, parent);
    SquadSetup::Add(parent);
    ExplosiveBarrels::Place(plan, level, parent);
    LevelSetPieces::Add(level, parent, plan);
    LevelPickups::Build(parent, plan, level);
    FriendlySoldier::Place(plan, level, parent);
    return root;
}
