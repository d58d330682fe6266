#pragma once
// ScreenShakeSystem: the engine's list of enabled screen shakers. At the start of every frame it
// puts each shaken transform back at rest, so the frame's game code moves the camera from its
// true pose and the shakers add their offsets again after the frame's updates. A player who
// turns camera shake off stops new shakes from starting.

#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class ScreenShaker;

class ScreenShakeSystem final : public EngineSystem {
public:
    void Add(ScreenShaker& shaker) { shakers_.push_back(&shaker); }
    void Remove(ScreenShaker& shaker);
    // In the order they were enabled.
    const std::vector<ScreenShaker*>& shakers() const { return shakers_; }
    bool shakesAllowed = true;

    void FrameStep(double realSeconds) override;

private:
    std::vector<ScreenShaker*> shakers_;
};

}  // namespace engine
