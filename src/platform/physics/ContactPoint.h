#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

// One point of a contact, seen from the receiving collider: the normal points from the other
// collider toward it; a negative separation is a penetration.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float separation = 0.0f;
};

}  // namespace engine
