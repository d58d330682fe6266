/*
 * Gives each physics test a scene of its own and short ways to fill it. Ground calls Box, while
 * Ball starts from Placed, which sets position and layer before the collider and the body are
 * added. The builders for boxes and balls return the component a test steers, and its object is
 * reached through gameObject().
 */
#pragma once
// Test helpers: builders for boxes, balls and bodies in an engine stepping physics at 50 Hz.

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

#include <gtest/gtest.h>

namespace test {

class PhysicsTest : public ::testing::Test {
protected:
    static engine::GameObject* Placed(const char* name, engine::Vector3 position, int layer) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }
    static engine::BoxCollider* Box(engine::Vector3 position, engine::Vector3 size = engine::Vector3(1.0f),
                                    int layer = 0, const char* name = "box") {
        return PlaceBox(position, size, name, layer)->GetComponent<engine::BoxCollider>();
    }
    // A dynamic ball of radius 0.5.
    static engine::Rigidbody* Ball(engine::Vector3 position, int layer = 0, const char* name = "ball") {
        engine::GameObject* object = Placed(name, position, layer);
        object->AddComponent<engine::SphereCollider>();
        return object->AddComponent<engine::Rigidbody>();
    }
    static engine::BoxCollider* Ground(int layer = 0) {
        // Centred at y -0.5 and 1 high, the slab has its top at y 0, so a ball at rest on it has
        // its centre at 0.5.
        return Box(engine::Vector3(0, -0.5f, 0), engine::Vector3(20, 1, 20), layer, "ground");
    }

    engine::Engine engine{FramesAt50Hz()};
};

}  // namespace test
