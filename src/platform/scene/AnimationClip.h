#pragma once
// AnimationClip: content for the Animation player: a named stretch of time, played once or
// looped, with events at set times. Events are kept in time order (events at the same time in
// the order they were added); times outside the clip are pulled to its start or end.

#include <string>
#include <vector>

#include "platform/scene/AnimationEvent.h"

namespace engine {

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    void AddEvent(AnimationEvent event);

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
