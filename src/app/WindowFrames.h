#pragma once
// The bot's frames in a window: the window's events (only its close button reaches the game),
// the fixed step, the picture; paced to real time for watching, or as fast as it renders.

#include "bot/FrameDriver.h"

namespace engine {
class GameWindow;
}

class WindowFrames final : public FrameDriver {
public:
    WindowFrames(engine::GameWindow& window, bool paced) : window_(window), paced_(paced) {}

    void Frame(engine::Engine& engine, double seconds) override;

private:
    engine::GameWindow& window_;
    bool paced_;
};
