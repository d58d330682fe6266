/*
 * Gives world tests a running engine with ground to stand on and a roster for soldiers. The
 * constructor places floor and roster; a test then adds boxes, soldiers and a player and steps the
 * engine itself. Damage to the player is read back from its PlayerDamage.
 */
#pragma once
// Test helpers: a floor, a roster and a player that records the damage it receives.

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/world/DamageArray.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/SoldierBuilder.h"
#include "platform/world/WorldLayers.h"
#include "support/PhysicsScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace test {

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        // The box is 1 m thick and centred at -0.5, which puts the walking surface at y = 0.
        Box(engine::Vector3(0, -0.5f, 0), engine::Vector3(200, 1, 200), "Floor");
        roster = engine::GameObject::Create("NPC Manager")->AddComponent<engine::NpcRoster>();
    }

    static engine::GameObject* Box(engine::Vector3 position, engine::Vector3 size, const char* name = "Box",
                                   int layer = engine::WorldLayers::kDefault) {
        return PlaceBox(position, size, name, layer);
    }

    // The player's body: a capsule around its origin, 0.9 m above the floor.
    PlayerDamage* Player(engine::Vector3 groundPosition) {
        // The tag and the layer mark the object as the player; half the capsule's 1.8 m puts its
        // lower end at `groundPosition`.
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->SetTag("Player");
        object->SetLayer(engine::WorldLayers::kPlayer);
        object->transform().SetPosition(groundPosition + engine::Vector3(0, 0.9f, 0));
        object->AddComponent<engine::CapsuleCollider>()->SetHeight(1.8f);
        return object->AddComponent<PlayerDamage>();
    }

    // Must stay the first member: it exists before the constructor creates objects and is
    // destroyed last.
    engine::Engine engine{FramesAt50Hz()};
    engine::NpcRoster* roster = nullptr;
    engine::SoldierBuilder soldiers;
};

}  // namespace test
