#pragma once
// LookSensitivity: the game's start of the look sensitivity, beside the framework's look
// controller of a gameplay scene. On creation it sets the run's sensitivity to 3.0, so a level
// starts there whatever was stored; before the first frame it gives that value to the look
// controller's base and in-use sensitivity. SightsSensitivity keeps it current afterwards.

#include "platform/core/Component.h"

class LookSensitivity final : public engine::Component {
public:
    static constexpr float kLevelStartSensitivity = 3.0f;

    void Awake() override;
    void Start() override;
};
