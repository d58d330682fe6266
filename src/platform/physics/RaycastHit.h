#pragma once
// What a ray struck. The references read null once their target is destroyed, so a hit kept
// from an earlier frame is safe to test.

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's attached body, if any
    Ref<Transform> transform;  // the body's transform, else the collider's
};

}  // namespace engine
