/*
 * Converts between Euler degrees, look directions and quaternions. EulerAngles reads its angles
 * from the matrix that Euler's product makes, so the two must keep the same order of axes.
 */
#include "platform/core/Rotation.h"

#include <cmath>

namespace engine {

namespace {
// fmod keeps the sign of its input: -450 gives -90, which becomes 270.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

Quaternion Rotation::Euler(Vector3 degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Vector3 Rotation::EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the matrix is Ry * Rx * Rz.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // Without the clamp, rounding could push the sine past 1 and asin would give NaN.
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: roll folds into yaw
        // Here only one combined angle can be recovered, so z stays 0: (90, 30, 10) comes back as
        // about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quaternion Rotation::LookRotation(Vector3 forward, Vector3 up) {
    if (glm::length(forward) < 1e-6f) return kIdentityRotation;
    const Vector3 f = glm::normalize(forward);
    Vector3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {  // `up` is parallel to `forward`: any perpendicular hint will do
        // Also reached when `up` is zero. X is the hint unless forward lies near it, where the
        // cross product would shrink towards zero.
        right = glm::cross(std::abs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
    }
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

}  // namespace engine
