#pragma once
// DisplayOptionsApplier: keeps the window as the player's display options say. It seeds the
// options with how the window opened, then applies each change: full screen in the desktop's
// mode, or a window at its last windowed size; vsync through the swap interval, where a driver
// that refuses it leaves the frame pacer to stand in at the display's refresh rate (said once
// in the log); and the frame cap, which the pacer keeps.

#include <SDL.h>

#include <glm/vec2.hpp>

#include "platform/display/WindowSettings.h"

namespace engine {

class DisplayOptions;
class FramePacer;

class DisplayOptionsApplier {
public:
    // Applies the opening vsync of `settings` to `window` (whose GL context is current).
    DisplayOptionsApplier(SDL_Window* window, FramePacer& pacer, const WindowSettings& settings);

    // The first call writes the window's state into `options`; later calls apply what changed.
    void Follow(DisplayOptions& options);

private:
    void ApplyFullScreen(bool fullScreen);
    void ApplyVsync(bool vsync);
    // The display's refresh rate, or a usual one where the display does not say.
    int RefreshRate() const;

    SDL_Window* window_;
    FramePacer& pacer_;
    bool seeded_ = false;
    bool fullScreen_;
    bool vsync_ = false;
    bool vsyncRefusalLogged_ = false;
    int frameCap_ = 0;
    glm::ivec2 windowedSize_;
};

}  // namespace engine
