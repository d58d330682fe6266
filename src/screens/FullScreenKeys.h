#pragma once
// FullScreenKeys: F11, or Enter with an Alt key held, switches between full screen and a window
// on every screen, and stores the choice as the settings screen does.

#include "platform/core/EngineSystem.h"

class FullScreenKeys final : public engine::EngineSystem {
public:
    void FrameStep(double realSeconds) override;
};
