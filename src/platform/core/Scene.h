#pragma once
// A scene handle: which loaded scene an object belongs to.

#include <string>

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;  // -1: the untitled start scene or the scene that survives loads
    friend bool operator==(const Scene&, const Scene&) = default;
};

}  // namespace engine
