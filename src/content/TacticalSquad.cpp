/*
 * Builds the tactical enemies of the levels that have a squad. Place picks spawn points from the
 * level's plan and works out where each member stands, BuildMember creates its root with brain and
 * health, and AddPart hangs one hit box per row of the part table below it. The health must exist
 * before the parts, because each part registers its body there.
 */
#include "content/TacticalSquad.h"

#include <array>
#include <string>

#include "content/LevelLayout.h"
#include "content/SoldierTemplate.h"
#include "content/WorldKit.h"
#include "platform/core/GameObject.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/WorldLayers.h"
#include "player/AutoShoot.h"

using engine::Vector3;

namespace {

constexpr engine::Color kSquadMarker{0.95f, 0.45f, 0.1f};  // the squad's pins on the minimap

struct Part {
    const char* name;
    // With the sizes, the parts stack without overlapping: legs from 0.05 to 1.05, chest from 1.1
    // to 1.5, head from 1.52 to 1.8.
    Vector3 position;  // of the part's centre, above the feet
    Vector3 size;      // a box, or a sphere of diameter size.x when `round`
    bool round;
    float mass;
    float multiplier;
};

// The bot and the weapons know a body by its "Head" and "Chest".
constexpr std::array<Part, 3> kParts{{
    {"Head", {0.0f, 1.66f, 0.0f}, {0.28f, 0.28f, 0.28f}, true, 5.0f, TacticalSquad::kHeadMultiplier},
    {"Chest", {0.0f, 1.3f, 0.0f}, {0.5f, 0.4f, 0.3f}, false, 20.0f, 1.0f},
    {"Legs", {0.0f, 0.55f, 0.0f}, {0.4f, 1.0f, 0.25f}, false, 20.0f, 0.75f},
}};

void AddPart(engine::GameObject& root, engine::TacticalHealth& health, const Part& part) {
    engine::GameObject* object = engine::GameObject::Create(part.name, &root.transform());
    object->SetLayer(engine::WorldLayers::kCharacters);
    object->transform().SetLocalPosition(part.position);
    if (part.round) {
        object->AddComponent<engine::SphereCollider>()->SetRadius(part.size.x / 2.0f);
    } else {
        object->AddComponent<engine::BoxCollider>()->SetSize(part.size);
    }
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(part.mass);
    // Kinematic bodies ignore gravity, so the parts stay in place on a living member.
    body->SetIsKinematic(true);
    object->AddComponent<engine::TacticalHitBox>()->damageMultiplier = part.multiplier;
    object->SetTag(std::string(AutoShoot::kHitBoxTag));  // auto-shoot fires at it
    health.ragdollBodies.emplace_back(body);
}

void BuildMember(engine::Transform& parent, int number, Vector3 position, float yawDegrees) {
    engine::GameObject* root = engine::GameObject::Create("Tactical Enemy " + std::to_string(number), &parent);
    root->transform().SetLocalPosition(position);
    root->transform().SetLocalEulerAngles(Vector3(0.0f, yawDegrees, 0.0f));
    auto* brain = root->AddComponent<engine::NpcBrain>();
    // Damage, accuracy and fire rate are shared with the spawner's soldiers, so tuning those
    // changes the squad too; hit points and the head multiplier are its own.
    brain->damage = SoldierTemplate::kDamage;
    brain->accuracy = SoldierTemplate::kAccuracy;
    brain->fireRate = SoldierTemplate::kFireRate;
    auto* health = root->AddComponent<engine::TacticalHealth>();
    health->hitPoints = TacticalSquad::kHitPoints;
    for (const Part& part : kParts) AddPart(*root, *health, part);
    engine::SoldierFigure::Dress(*root, TacticalSquad::kLook);
    root->AddComponent<engine::MinimapMarker>("enemy", kSquadMarker);
}

}  // namespace

void TacticalSquad::Place(const LevelPlan& plan, int level, engine::Transform& parent) {
    if (!HasSquad(level)) return;
    // A plan with fewer spawn points than members gives a smaller squad, and an empty one gives
    // none.
    for (int i = 0; i < kMembers && i < static_cast<int>(plan.enemySpawns.size()); ++i) {
        const Vector3 spawn = plan.enemySpawns[static_cast<std::size_t>(i)];
        const float yaw = WorldKit::YawToward(spawn, plan.playerSpawn);
        // Aside of the line to the player: the spawner's soldiers come out of the point itself.
        const Vector3 toPlayer = plan.playerSpawn - spawn;
        // Swapping x and z and negating one gives a level vector at right angles: a player 10
        // along z yields (2.5, 0, 0). The spawn and the player's start must differ horizontally,
        // or there is no direction to normalise.
        const Vector3 side = glm::normalize(Vector3(toPlayer.z, 0.0f, -toPlayer.x)) * kSideOffset;
        // The yaw is taken from the spawn point itself, so a member faces parallel to that line.
        BuildMember(parent, i + 1, spawn + side, yaw);
    }
}
