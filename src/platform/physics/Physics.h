#pragma once
// The 3D physics facade game code calls: ray casts, sphere overlaps, the layer collision
// matrix and the world's settings, all on the running engine's PhysicsWorld.

#include "platform/core/MathTypes.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = LayerMask::kIgnoreRaycastLayer;
    static constexpr int DefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
    static constexpr int AllLayers = LayerMask::kAllLayers;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest collider on `layerMask` that the ray enters within `maxDistance`; a ray that
    // starts inside a collider does not hit it. A zero direction hits nothing.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider on `layerMask` that touches or lies inside the sphere, each once, in an order
    // that repeats from run to run.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Pairs on ignored layers neither collide nor report contacts, from the next physics step.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Whether queries asked to UseGlobal report triggers (they do unless switched off).
    static void SetQueriesHitTriggers(bool hitTriggers);
};

}  // namespace engine
