#pragma once
// One full-screen ad that went on screen, as a simulated network records it.

#include <string>

namespace engine {

struct AdShow {
    std::string format;  // "interstitial", "rewarded" or "video"
    std::string unit;    // the ad-unit id or placement id
    double time = 0.0;   // real seconds since start
    int frame = 0;
};

}  // namespace engine
