#pragma once
// Test helper: notes what a service reported and on which frame.

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace test {

struct Timeline {
    std::vector<std::string> entries;
    void Note(const std::string& what) { entries.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
};

}  // namespace test
