#pragma once
// BoxesSpawner: scatters tinted boxes of random sizes over a disc around the origin; the R key
// reloads the first scene of the build.

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class BoxesSpawner final : public engine::Component {
public:
    static constexpr float kRadius = 5.0f;

    int num = 0;
    float maxSize = 1.0f;
    float minSize = 1.0f;
    engine::Template boxTemplate;
    std::vector<engine::Color> colors;

    void Start() override;
    void Update() override;
};
