#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: a force or an acceleration over the physics step,
// or an instant impulse or change of velocity. The acceleration and velocity forms ignore mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
