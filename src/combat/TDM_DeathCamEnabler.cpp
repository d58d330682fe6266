#include "combat/TDM_DeathCamEnabler.h"

#include <algorithm>

#include "platform/core/Time.h"

// The easing share is clamped to 1: a long step lands on the point instead of overshooting it.
void TDM_DeathCamEnabler::FixedUpdate() {
    if (!target) return;
    const engine::Vector3 goal = target->position() + targetOffset;
    const float share = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().position(), goal, share));
    transform().LookAt(target->position(), targetOffsetLookAt);
}
