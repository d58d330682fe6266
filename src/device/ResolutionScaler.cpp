/*
 * Reads the current resolution as the first scaler wakes, scales it and sets the result; a later
 * scaler returns before touching the screen.
 */
#include "device/ResolutionScaler.h"

#include "platform/core/GameObject.h"
#include "platform/services/Screen.h"

engine::Resolution ResolutionScaler::Scaled(engine::Resolution display, float scale) {
    // At 0.75, 1920x1080 becomes 1440x810.
    display.width = static_cast<int>(static_cast<float>(display.width) * scale);
    display.height = static_cast<int>(static_cast<float>(display.height) * scale);
    return display;
}

void ResolutionScaler::Awake() {
    if (!KeepFirstAcrossLoads(instance)) return;
    const engine::Resolution render = Scaled(engine::Screen::currentResolution(), resolutionScale);
    engine::Screen::SetResolution(render.width, render.height, true);
}
