#pragma once
// Rotations in the engine's convention: Euler angles in degrees, applied about Z, then X, then Y
// (roll, pitch, yaw), and look rotations whose forward is +Z.

#include "platform/core/MathTypes.h"

namespace engine {

class Rotation {
public:
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // Euler angles of `rotation`, each in [0, 360).
    static Vector3 EulerAngles(Quaternion rotation);
    // The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
};

}  // namespace engine
