#pragma once

namespace engine {

// How Rigidbody2D::AddForce reads its vector: a force over the step, or an instant impulse.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
