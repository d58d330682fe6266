#pragma once
// HudBearing: where a point of the world lies for a heading-up view of the player: `across` to
// the player's right and `ahead` in front, in metres on the ground, and the angle between them,
// clockwise from straight ahead. The HUD's damage arrows and minimap place their shapes by it.

#include "platform/core/MathTypes.h"

class FPSPlayer;

namespace engine {
class Transform;
}

struct HudBearing {
    float across = 0.0f;
    float ahead = 0.0f;

    static HudBearing Of(const engine::Transform& viewer, engine::Vector3 point);
    // From the player's view: its look, which turns with the player's heading (its root does not).
    static HudBearing Of(const FPSPlayer& player, engine::Vector3 point);
    static const engine::Transform& ViewOf(const FPSPlayer& player);
    // Radians clockwise from ahead; 0 for a point under the viewer.
    float angle() const;
    float distance() const;
};
