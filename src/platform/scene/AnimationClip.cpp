/*
 * Adds each event through the same clamped, sorted insertion, so the list stays in time order
 * whatever order the events arrive in.
 */
#include "platform/scene/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {
    events_.reserve(events.size());
    for (AnimationEvent& event : events) AddEvent(std::move(event));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    // Lands past equal times: adding 1.0 to 0.5, 1.0, 2.0 inserts at index 2.
    const auto after = std::ranges::upper_bound(events_, event.time, {}, &AnimationEvent::time);
    events_.insert(after, std::move(event));
}

}  // namespace engine
