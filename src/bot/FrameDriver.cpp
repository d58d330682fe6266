/*
 * Sends one frame to the driver, or straight to the engine without one.
 */
#include "bot/FrameDriver.h"

#include "platform/core/Engine.h"

void FrameDriver::Step(FrameDriver* driver, engine::Engine& engine, double seconds) {
    if (driver == nullptr) {
        engine.Step(seconds);
    } else {
        driver->Frame(engine, seconds);
    }
}
