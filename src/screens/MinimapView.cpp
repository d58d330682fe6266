/*
 * Each late frame deals the pins out to the listed markers in order: one that lands inside the rim
 * takes the next pin, one that falls outside leaves that pin for the marker after it. Pins left
 * over, or all of them when there is no player, are switched off and their records cleared, so
 * markerOf answers for the current frame.
 */
#include "screens/MinimapView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/FPSPlayer.h"
#include "screens/HudBearing.h"

// One record per pin, indexed alike in LateUpdate, so the pins must be in place before Start and
// not grow later.
void MinimapView::Start() { shown_.resize(pins.size()); }

void MinimapView::LateUpdate() {
    std::size_t next = 0;
    if (player) {
        for (engine::MinimapMarker* marker : engine::MinimapMarker::markers()) {
            if (next == pins.size()) break;
            engine::Image* pin = pins[next].Get();
            if (pin == nullptr || !Place(*pin, *marker)) continue;
            shown_[next] = marker;
            pin->SetEnabled(true);
            ++next;
        }
    }
    for (; next < pins.size(); ++next) {
        shown_[next] = nullptr;
        if (engine::Image* pin = pins[next].Get()) pin->SetEnabled(false);
    }
}

bool MinimapView::Place(engine::Image& pin, const engine::MinimapMarker& marker) const {
    const engine::Transform& viewer = HudBearing::ViewOf(*player);
    const HudBearing bearing = HudBearing::Of(viewer, marker.transform().position());
    const float scale = radius / range;
    const engine::Vector2 at(bearing.across * scale, bearing.ahead * scale);
    const float pinHalf = kPinSize * marker.size * 0.5f;
    // The whole pin must fit, not just its centre: at the default 2 pixels per metre a size 1
    // marker stops at 74 + 6 pixels, so it vanishes beyond 37 metres.
    if (glm::length(at) + pinHalf > radius) return false;
    if (pin.sprite != marker.icon) pin.sprite = marker.icon;
    pin.color = marker.color;
    pin.angle = 0.0f;
    if (marker.rotateWithObject) {
        const engine::Transform& object = marker.transform();
        // The object's heading is read as the bearing of a point one step along it from the
        // viewer, so the object's distance plays no part.
        pin.angle = HudBearing::Of(viewer, viewer.position() + object.forward()).angle();
    }
    if (auto* rect = pin.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = at;
        rect->sizeDelta = engine::Vector2(2.0f * pinHalf);
    }
    return true;
}

engine::MinimapMarker* MinimapView::markerOf(std::size_t pin) const {
    return pin < shown_.size() ? shown_[pin].Get() : nullptr;
}
