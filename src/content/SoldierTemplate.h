#pragma once
// SoldierTemplate: the enemy soldier the mission levels' spawner clones: the framework's
// soldier (ragdoll bodies, hit zones with a head, aim-assist collider) tuned for the game, with
// a minimap marker.

#include "platform/core/Template.h"
#include "platform/kits/SoldierFigure.h"

class SoldierTemplate {
public:
    static constexpr float kHitPoints = 100.0f;
    static constexpr float kHeadMultiplier = 6.0f;
    static constexpr float kDamage = 8.0f;     // per hit on the player
    static constexpr float kAccuracy = 0.35f;  // chance that a shot hits
    static constexpr float kFireRate = 0.8f;   // seconds between shots
    // Blue-grey with a red armband: a colour nothing else in the levels wears.
    static constexpr engine::SoldierLook kLook{{0.44f, 0.44f, 0.6f}, {0.85f, 0.08f, 0.08f}};

    static engine::Template Make();
};
