#pragma once
// AutoDestroy: its object goes destroyTime seconds after its first frame.

#include "platform/core/Component.h"

class AutoDestroy final : public engine::Component {
public:
    float destroyTime = 3.0f;

    void Start() override;
};
