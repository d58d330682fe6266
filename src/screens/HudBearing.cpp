/*
 * Projects the offset from viewer to point onto the viewer's right and forward axes, each
 * flattened to the ground first, so looking up or down does not shrink the result. The player
 * overload only picks the transform to measure from; angle and distance then need nothing but the
 * two stored components.
 */
#include "screens/HudBearing.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/LookController.h"
#include "player/FPSPlayer.h"

namespace {

// The direction on the ground; (0, 0, 0) for one that points straight up or down.
engine::Vector3 Flat(engine::Vector3 direction) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    return length > 1e-6f ? direction / length : engine::Vector3(0.0f);
}

}  // namespace

HudBearing HudBearing::Of(const engine::Transform& viewer, engine::Vector3 point) {
    const engine::Vector3 offset = point - viewer.position();
    return HudBearing{glm::dot(offset, Flat(viewer.right())), glm::dot(offset, Flat(viewer.forward()))};
}

HudBearing HudBearing::Of(const FPSPlayer& player, engine::Vector3 point) { return Of(ViewOf(player), point); }

const engine::Transform& HudBearing::ViewOf(const FPSPlayer& player) {
    return player.LookControllerComponent ? player.LookControllerComponent->transform() : player.transform();
}

// Sideways goes first into atan2 so that zero means ahead: across 1, ahead 0 gives a quarter turn.
float HudBearing::angle() const { return across == 0.0f && ahead == 0.0f ? 0.0f : std::atan2(across, ahead); }

float HudBearing::distance() const { return std::hypot(across, ahead); }
