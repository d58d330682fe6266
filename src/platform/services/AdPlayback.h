#pragma once
// One full-screen ad on screen, as a simulated network announces it to whoever draws it: what
// it is, how long it plays and from when the viewer may close it.

#include <functional>
#include <string>

namespace engine {

struct AdPlayback {
    int id = 0;          // one per show of its network
    std::string format;  // "interstitial", "rewarded" or "video"
    std::string unit;    // the ad-unit id or placement id
    double durationSeconds = 0.0;
    // Real seconds from its start after which the viewer may close it; one that may be closed
    // only at its duration ends by itself first (a rewarded video is watched whole or not paid).
    double closableAfterSeconds = 0.0;
    // Ends the show early (as the viewer's close or skip); does nothing before it may be closed.
    std::function<void()> close;

    bool closable() const { return closableAfterSeconds < durationSeconds; }
};

}  // namespace engine
