#pragma once
// The framework's player standing on a wide floor, for tests of the player's own steps.

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/physics/BoxCollider.h"

namespace test {

// Builds the floor and the player above it; returns the player's root.
inline engine::GameObject* PlayerOnFloor() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform().SetPosition(engine::Vector3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(40.0f, 1.0f, 40.0f));
    return engine::PlayerBuilder{}.Build(engine::Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace test
