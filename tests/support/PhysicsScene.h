#pragma once
// Test helpers shared by the physics, world and framework tests: static boxes, and a stand-in for the game's player
// component that records the damage it is sent.

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/world/DamageArray.h"
#include "support/Frames.h"

#include <any>
#include <string_view>
#include <vector>

namespace test {

// A static box collider of `size` centred at `position`.
inline engine::GameObject* PlaceBox(engine::Vector3 position, engine::Vector3 size, const char* name = "Box",
                                    int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
}

// Takes "ApplyDamageArray" as the game's player component would, and keeps every hit.
class PlayerDamage final : public engine::Component {
public:
    bool OnMessage(std::string_view name, const std::any& argument) override {
        if (name != engine::kApplyDamageArrayMessage) return false;
        hits.push_back(*engine::DamageArrayOf(argument));
        return true;
    }
    float total() const {
        float sum = 0.0f;
        for (const auto& hit : hits) sum += hit.damage;
        return sum;
    }
    std::vector<engine::DamageArray> hits;
};

}  // namespace test
