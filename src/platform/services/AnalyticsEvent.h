#pragma once
// One logged analytics event, stamped with the engine's clocks (never the wall clock, so a
// seeded run logs the same events every time).

#include <string>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    int frame = 0;
    double time = 0.0;  // game seconds since start
};

}  // namespace engine
