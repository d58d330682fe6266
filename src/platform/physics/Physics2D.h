#pragma once
// The flat physics facade: circle overlaps on a layer mask, on the running PhysicsWorld2D.

#include "platform/core/MathTypes.h"
#include "platform/physics/LayerMask.h"

#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int DefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;

    // One collider overlapping the circle (the earliest made), or null.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    // Every collider overlapping the circle, triggers included.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
