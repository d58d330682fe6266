#pragma once
// DisplayOptions: how the player wants the window shown. The game's settings change them; a
// window reads them every frame and applies what changed. Headless runs keep them and show nothing.

#include "platform/core/EngineSystem.h"

namespace engine {

class DisplayOptions final : public EngineSystem {
public:
    static constexpr int kNoFrameCap = 0;
    static constexpr int kMinFrameCap = 30;
    static constexpr int kMaxFrameCap = 360;

    // The running engine's options (created on first use).
    static DisplayOptions& Current();

    bool fullScreen = false;  // the desktop's own mode, or a window
    bool vsync = true;
    // Frames per second at most, or kNoFrameCap; SetFrameCap clamps to the range.
    int frameCap() const { return frameCap_; }
    void SetFrameCap(int framesPerSecond);

private:
    int frameCap_ = kNoFrameCap;
};

}  // namespace engine
