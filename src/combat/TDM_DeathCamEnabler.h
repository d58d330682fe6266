#pragma once
// TDM_DeathCamEnabler: a follow camera. Every physics step it eases toward a point offset from
// its target and turns to look at the target.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

class TDM_DeathCamEnabler final : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetOffset{0.0f, 4.0f, -3.0f};       // world axes, from the target
    engine::Vector3 targetOffsetLookAt{0.0f, 4.0f, 0.0f};  // the up used when turning

    void FixedUpdate() override;
};
