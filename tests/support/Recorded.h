#pragma once
// What the running engine's services recorded: analytics events and clips started.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/services/AnalyticsClient.h"

namespace test {

// The analytics events logged so far, by name, in order.
inline std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : engine::AnalyticsClient::Current().events()) names.push_back(event.name);
    return names;
}

// Every clip started so far, in order.
inline std::vector<std::string> ClipsStarted() {
    std::vector<std::string> clips;
    for (const auto& play : engine::AudioSystem::Current().started()) clips.push_back(play.clip);
    return clips;
}

// How often `clip` has started.
inline int StartsOf(std::string_view clip) {
    int starts = 0;
    for (const auto& play : engine::AudioSystem::Current().started()) starts += play.clip == clip ? 1 : 0;
    return starts;
}

}  // namespace test
