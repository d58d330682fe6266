#pragma once
// The analytics client's application handle.

#include <string>

namespace engine {

struct AnalyticsApp {
    std::string name;
};

}  // namespace engine
