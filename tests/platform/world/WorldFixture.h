#pragma once
// Test helpers: an engine stepping physics at 50 Hz, a floor, a roster and a player that
// records the damage it receives.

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

#include <gtest/gtest.h>

#include <vector>

namespace test {

// Stands in for the game's player: takes "ApplyDamageArray".
class DamageReceiver final : public engine::Component {
public:
    bool OnMessage(std::string_view name, const std::any& argument) override {
        if (name != engine::kApplyDamageArrayMessage) return false;
        hits.push_back(std::any_cast<const engine::DamageArray&>(argument));
        return true;
    }
    float total() const {
        float sum = 0.0f;
        for (const auto& hit : hits) sum += hit.damage;
        return sum;
    }
    std::vector<engine::DamageArray> hits;
};

inline engine::EngineSettings WorldFrames() {
    engine::EngineSettings settings;
    settings.frameSeconds = 0.02;
    settings.fixedDeltaTime = 0.02f;
    return settings;
}

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        Box(engine::Vector3(0, -0.5f, 0), engine::Vector3(200, 1, 200), "Floor");
        roster = engine::GameObject::Create("NPC Manager")->AddComponent<engine::NpcRoster>();
    }

    static engine::GameObject* Box(engine::Vector3 position, engine::Vector3 size, const char* name = "Box",
                                   int layer = engine::WorldLayers::kDefault) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->set_layer(layer);
        object->transform().set_position(position);
        object->AddComponent<engine::BoxCollider>()->set_size(size);
        return object;
    }

    // The player's body: a capsule around its origin, 0.9 m above the floor.
    DamageReceiver* Player(engine::Vector3 groundPosition) {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->set_tag("Player");
        object->set_layer(engine::WorldLayers::kPlayer);
        object->transform().set_position(groundPosition + engine::Vector3(0, 0.9f, 0));
        object->AddComponent<engine::CapsuleCollider>()->set_height(1.8f);
        return object->AddComponent<DamageReceiver>();
    }

    engine::Engine engine{WorldFrames()};
    engine::NpcRoster* roster = nullptr;
    engine::SoldierBuilder soldiers;
};

}  // namespace test
