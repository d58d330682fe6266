#pragma once
// random_Rotation: each time a floating number appears it tilts toward a random angle and takes
// one of two colours.

#include "platform/core/Color.h"
#include "platform/core/Component.h"

class random_Rotation final : public engine::Component {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    engine::Color red{1.0f, 0.0f, 0.0f};
    engine::Color blue{0.0f, 0.0f, 1.0f};

    void OnEnable() override;
};
