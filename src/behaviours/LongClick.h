#pragma once
// LongClick: a primary press held longer than half a second is logged when it is released.

#include "platform/core/Component.h"

class LongClick final : public engine::Component {
public:
    static constexpr float kLongPressSeconds = 0.5f;

    float startTime = 0.0f;
    float endTime = 0.0f;

    void Update() override;
};
