#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

// A collider's primitive in its object's own space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};   // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end, along Y
};

}  // namespace engine
