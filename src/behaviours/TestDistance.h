#pragma once
// TestDistance: keeps track of the enemy farthest from the player and draws a line to it in the
// engine's debug view every frame.

#include "platform/core/Component.h"

class TestDistance final : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> farestEnemy;  // kept while no enemy is in the scene

    void Start() override;
    void Update() override;
};
