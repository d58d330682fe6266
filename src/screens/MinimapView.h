#pragma once
// MinimapView: a round, heading-up map of the ground around the player. Every listed
// MinimapMarker within `range` metres is drawn as a pin (its icon's shape in its colour, scaled
// by its size) at its place relative to the player's position and heading; a marker that turns
// with its object points its own heading (the player's arrow, at the centre, always points up).
// Markers farther off stay off the map, and so do any beyond the pins made for it. A pin that
// shows nothing is switched off, not its object, so the frame allocates nothing.

#include <vector>

#include "platform/core/Component.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/ui/Image.h"

class FPSPlayer;

class MinimapView final : public engine::Component {
public:
    static constexpr float kPinSize = 12.0f;  // canvas pixels for a marker of size 1

    engine::Ref<FPSPlayer> player;
    float range = 40.0f;                           // metres from the centre to the rim
    float radius = 80.0f;                          // canvas pixels from the centre to the rim
    std::vector<engine::Ref<engine::Image>> pins;  // made once, centred on the map

    void Start() override;
    void LateUpdate() override;

    // The marker a pin shows this frame, or null for a pin that is off.
    engine::MinimapMarker* markerOf(std::size_t pin) const;

private:
    // Places `pin` for `marker`; false when the marker lies beyond the rim.
    bool Place(engine::Image& pin, const engine::MinimapMarker& marker) const;

    std::vector<engine::Ref<engine::MinimapMarker>> shown_;
};
