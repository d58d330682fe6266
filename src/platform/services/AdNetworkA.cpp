/*
 * Delays the initialization answer through the queue that FrameStep advances, and stamps each
 * recorded show with real time and frame.
 */
#include "platform/services/AdNetworkA.h"

#include "platform/core/Engine.h"

namespace engine {

// The seed is read from settings_ because the parameter is already moved from; settings_ must stay
// declared before roll_.
AdNetworkA::AdNetworkA(Settings settings) : settings_(std::move(settings)), roll_(settings_.seed) {}

AdNetworkA& AdNetworkA::Current() { return Engine::Current().System<AdNetworkA>(); }

void AdNetworkA::Initialize(std::function<void()> onComplete) {
    queue_.Post(settings_.initializeLatencySeconds, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) onComplete();
    });
}

void AdNetworkA::RecordShow(std::string format, std::string unit) {
    shows_.push_back({std::move(format), std::move(unit), Time::realtimeAsDouble(), Time::frameCount()});
}

}  // namespace engine
