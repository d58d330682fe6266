#pragma once
// The bot's frames in a window: the window's events (only its close button reaches the game),
// the fixed step, the picture; paced to real time for watching, or as fast as it renders. A
// level's end screen stays up for `endSeconds` of real time before the run ends and the window
// closes (sooner when the watcher closes it), so a watcher sees how the level ended.

#include "bot/FrameDriver.h"

namespace engine {
class GameWindow;
}

class WindowFrames final : public FrameDriver {
public:
    static constexpr double kEndScreenSeconds = 4.0;

    WindowFrames(engine::GameWindow& window, bool paced, double endSeconds = kEndScreenSeconds)
        : window_(window), paced_(paced), endSeconds_(endSeconds) {}

    void Frame(engine::Engine& engine, double seconds) override;
    void ShowEnd(engine::Engine& engine, double seconds) override;

private:
    // The window's events, a step and the picture.
    void Show(engine::Engine& engine, double seconds);

    engine::GameWindow& window_;
    bool paced_;
    double endSeconds_;
};
