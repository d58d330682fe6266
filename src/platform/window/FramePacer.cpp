#include "platform/window/FramePacer.h"

#include <algorithm>

#include "platform/display/GameWindow.h"

namespace engine {

FramePacer::FramePacer() : lastFrame_(SDL_GetPerformanceCounter()) {}

void FramePacer::Restart() { lastFrame_ = SDL_GetPerformanceCounter(); }

double FramePacer::FrameSeconds(double seconds) const {
    if (seconds <= 0.0) return 0.0;  // asked for no wait at all (the bot's fast frames)
    // The cap, where the player set one, stands in for vsync too.
    const int atMost = frameCap_ > 0 ? frameCap_ : vsyncStandIn_;
    return atMost > 0 ? std::max(seconds, 1.0 / atMost) : seconds;
}

double FramePacer::Pace(double seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double wait = FrameSeconds(seconds);
    if (wait > 0.0) {
        const double due = static_cast<double>(lastFrame_) + frequency * wait;
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0 / frequency));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double passed = static_cast<double>(now - lastFrame_) / frequency;
    lastFrame_ = now;
    return std::min(passed, GameWindow::kLongestFrame);
}

}  // namespace engine
