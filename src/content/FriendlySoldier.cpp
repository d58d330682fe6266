/*
 * Builds one soldier for one level: the spawn points give its place and facing, the builder makes
 * the body, and what needs a finished body is added to it afterwards.
 */
#include "content/FriendlySoldier.h"

#include "content/LevelLayout.h"
#include "content/SoundTable.h"
#include "content/WorldKit.h"
#include "device/SoundNames.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Footsteps.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/SoldierBuilder.h"
#include "platform/world/WorldLayers.h"

using engine::Vector3;

namespace {

// A light green of its own on the minimap: the uniform's green belongs to the figure alone.
constexpr engine::Color kFriendlyMarker{0.45f, 1.0f, 0.35f};

}  // namespace

void FriendlySoldier::Place(const LevelPlan& plan, int level, engine::Transform& parent) {
    // The empty check must come before front(), which has no meaning on an empty list.
    if (level != kLevel || plan.enemySpawns.empty()) return;
    const Vector3 toEnemies = plan.enemySpawns.front() - plan.playerSpawn;
    // Height is dropped so that a slope cannot tilt the offset. With the player at (0, 0, 0) and
    // the enemies at (0, 3, 40), this gives (0, 0, -1), and the soldier stands at (0, 0, -2). The
    // two points must differ in x or z, as a zero vector has no direction.
    const Vector3 away = -glm::normalize(Vector3(toEnemies.x, 0.0f, toEnemies.z));
    const Vector3 position = plan.playerSpawn + away * kBehindPlayer;
    engine::SoldierBuilder builder;
    builder.name = "Friendly Soldier";
    builder.faction = engine::NpcBrain::kFriendlyFaction;
    builder.partVisuals = false;
    // The whole body answers the player's use ray, which sees the characters' layer.
    builder.movementLayer = engine::WorldLayers::kCharacters;
    const float yaw = WorldKit::YawToward(position, plan.enemySpawns.front());
    engine::GameObject* soldier =
        builder.Build(position, glm::angleAxis(glm::radians(yaw), Vector3(0.0f, 1.0f, 0.0f)), &parent);
    soldier->GetComponent<engine::NpcBrain>()->followOnUse = true;
    engine::SoldierFigure::Dress(*soldier, kLook);
    soldier->AddComponent<engine::Footsteps>()->clip = SoundTable::Clip(Sounds::Footstep);
    soldier->AddComponent<engine::MinimapMarker>("dot", kFriendlyMarker);
}
