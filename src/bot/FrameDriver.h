#pragma once
// What steps a bot's run one frame at a time: headless (the engine's step alone), or a window
// that also delivers its events before the step and shows the frame after it. Either way the
// step is the run's fixed one, so a run gives the same game whatever drives it.

namespace engine {
class Engine;
}

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // One frame of `seconds`; a driver that was closed asks the application to quit.
    virtual void Frame(engine::Engine& engine, double seconds) = 0;
    // The run is over on its end screen, its transcript written: a driver someone watches may
    // go on showing that screen a while, in frames of `seconds`. Headless, nothing.
    virtual void ShowEnd(engine::Engine& /*engine*/, double /*seconds*/) {}
    // A driver with nothing more to step (a replay at its end): the run stops there.
    virtual bool Exhausted() const { return false; }

    // A frame by `driver`, or headless when there is none.
    static void Step(FrameDriver* driver, engine::Engine& engine, double seconds);
};
