#pragma once
// random_Scale: each time it appears it grows to a random small scale and goes a second later.

#include "platform/core/Component.h"

class random_Scale final : public engine::Component {
public:
    static constexpr float kLifeSeconds = 1.0f;

    void OnEnable() override;
};
