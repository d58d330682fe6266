#pragma once

namespace engine {

// Whether a ray cast or overlap reports trigger colliders; UseGlobal follows
// Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
