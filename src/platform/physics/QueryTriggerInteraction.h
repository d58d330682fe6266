#pragma once

namespace engine {

// Whether a ray cast or overlap reports trigger colliders; UseGlobal follows
// Physics::SetQueriesHitTriggers (on unless switched off).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
