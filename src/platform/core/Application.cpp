/*
 * Static access to the Application object held by the current engine. Quit only raises a request
 * flag, so the caller's code after it still runs.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"

namespace engine {

void Application::Quit() { Engine::Current().application_.quitRequested_ = true; }

int Application::targetFrameRate() { return Engine::Current().application_.targetFrameRate_; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    Engine::Current().application_.targetFrameRate_ = framesPerSecond;
}

}  // namespace engine
