#pragma once
// random_text: a floating number that rises, holds for a second, then fades out and goes.

#include "platform/core/Color.h"
#include "platform/core/Component.h"

class random_text final : public engine::Component {
public:
    static constexpr float kRiseSpeed = 70.0f;
    static constexpr float kFadeSpeed = 3.0f;

    float disp_time = 1.0f;
    engine::Color my_color = engine::Color::white;

    void Start() override;
    void Update() override;
};
