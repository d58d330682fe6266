#include "app/WindowFrames.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/display/GameWindow.h"

void WindowFrames::Frame(engine::Engine& engine, double seconds) {
    Show(engine, seconds);
    window_.PaceFrame(paced_ ? seconds : 0.0);
}

void WindowFrames::ShowEnd(engine::Engine& engine, double seconds) {
    // At real time even when the run was played fast: these seconds are the watcher's.
    for (double shown = 0.0; shown < endSeconds_ && !engine.HasQuit(); shown += window_.PaceFrame(seconds)) {
        Show(engine, seconds);
    }
}

void WindowFrames::Show(engine::Engine& engine, double seconds) {
    if (!window_.PumpEvents(engine)) engine::Application::Quit();
    engine.Step(seconds);
    window_.Render();
}
