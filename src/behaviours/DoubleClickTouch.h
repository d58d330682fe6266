#pragma once
// DoubleClickTouch: two single-finger taps within MaxDubbleTapTime toggle the player's zoom and
// show a toast on the HUD. Two fingers at once count nothing.

#include "platform/core/Component.h"

class FPSPlayer;

class DoubleClickTouch final : public engine::Component {
public:
    int TapCount = 0;
    float MaxDubbleTapTime = 0.3f;
    float NewTime = 0.0f;  // end of the current window
    engine::Ref<FPSPlayer> player;

    void Start() override;
    void Update() override;
};
