#pragma once
// TurnOffItem: its object hides itself a few seconds of game time after each activation.

#include "platform/core/Component.h"

class TurnOffItem final : public engine::Component {
public:
    static constexpr float kShownSeconds = 3.0f;

    void OnEnable() override;

private:
    engine::Routine HideLater();
};
