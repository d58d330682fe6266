#pragma once
// Test helpers: an engine stepping physics at 50 Hz, a floor, the shared player standing at the
// origin facing +Z, targets that record the damage they take, and the input driver a bot uses.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/world/DamageArray.h"
#include "platform/world/Damageable.h"
#include "support/PhysicsScene.h"

namespace test {

class Target final : public engine::Component, public engine::Damageable {
public:
    void TakeDamage(const engine::DamageHit& hit) override { hits.push_back(hit); }
    float total() const {
        float sum = 0.0f;
        for (const auto& hit : hits) sum += hit.damage;
        return sum;
    }
    std::vector<engine::DamageHit> hits;
};

class PlayerTest : public ::testing::Test {
protected:
    static constexpr float kEye = 0.9f + 0.7f;  // the camera's height over the floor

    PlayerTest() {
        Box(engine::Vector3(0, -0.5f, 0), engine::Vector3(200, 1, 200), "Floor");
        player = engine::PlayerBuilder{}.Build(engine::Vector3(0, 0.9f, 0));
        damage = player->AddComponent<PlayerDamage>();
        inventory = player->GetComponentInChildren<engine::WeaponInventory>();
    }

    static engine::GameObject* Box(engine::Vector3 position, engine::Vector3 size, const char* name = "Box") {
        return PlaceBox(position, size, name);
    }
    // A target box at eye height, `distance` ahead of the player.
    static Target* TargetAhead(float distance) {
        return Box(engine::Vector3(0, kEye, distance), engine::Vector3(1), "Target")->AddComponent<Target>();
    }

    engine::InputSystem& input() { return engine::InputSystem::Current(); }
    engine::FrameworkEvents& events() { return engine::FrameworkEvents::Get(); }
    engine::WeaponUnit& Unit(int slot) { return *inventory->UnitAt(slot); }

    // Selects `slot` as a player does and waits until the weapon is up.
    void Hold(int slot) {
        input().SelectWeapon(slot);
        engine.RunUntil([this, slot] { return inventory->currentWeapon == slot && !inventory->switching; }, 2.0);
    }
    void Tap(engine::InputAction action) {
        input().TapAction(action);
        engine.Step(engine.frameSeconds());
    }

    engine::Engine engine{FramesAt50Hz()};
    engine::GameObject* player = nullptr;
    PlayerDamage* damage = nullptr;
    engine::WeaponInventory* inventory = nullptr;
};

}  // namespace test
