/*
 * Lists a marker on enable and erases it on disable or removal; erasing one already gone does
 * nothing.
 */
#include "platform/kits/MinimapMarker.h"

#include <algorithm>

namespace engine {

void MinimapMarker::RemoveMarker() {
    Unlist();
    Destroy(this);
}

void MinimapMarker::OnEnable() {
    if (!IsDestroyed()) live_.push_back(this);
}

void MinimapMarker::OnDisable() { Unlist(); }

void MinimapMarker::Unlist() { std::erase(live_, this); }

}  // namespace engine
