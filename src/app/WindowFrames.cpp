/*
 * Runs one frame in a fixed order; on a close request Quit is called first and the frame still
 * completes.
 */
#include "app/WindowFrames.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/display/GameWindow.h"

void WindowFrames::Frame(engine::Engine& engine, double seconds) {
    if (!window_.PumpEvents(engine)) engine::Application::Quit();
    engine.Step(seconds);
    window_.Render();
    window_.PaceFrame(paced_ ? seconds : 0.0);
}
