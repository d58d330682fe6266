#pragma once
// collision_testing: logs a line when the player bumps into its object.

#include "platform/core/Component.h"

class collision_testing final : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
