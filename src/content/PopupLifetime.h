#pragma once
// PopupLifetime: removes a short-lived popup (a headshot, a completed challenge) a few real
// seconds after it appears, so it goes away even over a paused or frozen game.

#include "platform/core/Component.h"

class PopupLifetime final : public engine::Component {
public:
    float seconds = 2.0f;  // real time

    void Start() override;

private:
    engine::Routine Expire(float wait);
};
