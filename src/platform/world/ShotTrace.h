#pragma once
// ShotTrace: where one shot went, for what only shows or sounds it (tracers, impacts, their
// sounds): from the muzzle to the point it struck, or to the end of its range; `struck` is
// what it struck, null for a shot that struck nothing.

#include "platform/core/MathTypes.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

struct ShotTrace {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    const RaycastHit* struck = nullptr;
};

}  // namespace engine
