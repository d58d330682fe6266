/*
 * Shifts the weapon pivot by a clamped offset taken from the frame's look input and eases it back
 * as the input stops.
 */
#include "platform/framework/WeaponSway.h"

#include <glm/common.hpp>

#include "platform/core/Time.h"
#include "platform/input/InputMapper.h"

namespace engine {

void WeaponSway::LateUpdate() {
    if (!pivot) return;
    const float lead = swayLeadingMode ? 1.0f : -1.0f;
    const Vector3 target = glm::clamp(Vector3(InputMapper::lookX(), InputMapper::lookY(), 0.0f) * swayAmount * lead,
                                      Vector3(-maximumSway), Vector3(maximumSway));
    // A 0.02 s frame at speed 6 closes 12% of the gap; the clamp prevents overshoot in long
    // frames.
    offset_ += (target - offset_) * glm::clamp(settleSpeed * Time::deltaTime(), 0.0f, 1.0f);
    pivot->SetLocalPosition(offset_);
}

}  // namespace engine
