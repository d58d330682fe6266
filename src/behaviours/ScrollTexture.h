#pragma once
// ScrollTexture: slides the main and detail textures of its renderer's material with game time.

#include <string>

#include "platform/core/Component.h"

class ScrollTexture final : public engine::Component {
public:
    inline static const std::string kDetailTexture = "_DetailAlbedoMap";

    float ScrollXMain = 0.0f;
    float ScrollYMain = 0.0f;
    float ScrollXSecondary = 0.0f;
    float ScrollYSecondary = 0.0f;

    void Update() override;
};
