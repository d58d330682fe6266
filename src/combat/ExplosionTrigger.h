#pragma once
// ExplosionTrigger: a click (the left mouse button going down) sets off the scene's Explosion
// and gives the view a short knock.

#include "platform/core/Component.h"

class ExplosionTrigger final : public engine::Component {
public:
    static constexpr int kLeftButton = 0;

    void Update() override;
};
