/*
 * Remembers the last applied state and compares the player's options with it on each Follow, so
 * the window system is called only for a difference. The constructor applies vsync first, which
 * gives the first Follow a true state to write into the options.
 */
#include "platform/window/DisplayOptionsApplier.h"

#include "platform/log/Debug.h"
#include "platform/services/DisplayOptions.h"
#include "platform/window/FramePacer.h"

namespace engine {

namespace {
constexpr int kUsualRefreshRate = 60;
}  // namespace

DisplayOptionsApplier::DisplayOptionsApplier(SDL_Window* window, FramePacer& pacer, const WindowSettings& settings)
    : window_(window), pacer_(pacer), fullScreen_(settings.fullScreen), windowedSize_(settings.width, settings.height) {
    ApplyVsync(settings.vsync);
}

void DisplayOptionsApplier::Follow(DisplayOptions& options) {
    if (!seeded_) {
        seeded_ = true;
        options.fullScreen = fullScreen_;
        options.vsync = vsync_;
        options.SetFrameCap(frameCap_);
        return;
    }
    if (options.fullScreen != fullScreen_) ApplyFullScreen(options.fullScreen);
    if (options.vsync != vsync_) ApplyVsync(options.vsync);
    if (options.frameCap() != frameCap_) {
        frameCap_ = options.frameCap();
        pacer_.SetFrameCap(frameCap_);
    }
}

void DisplayOptionsApplier::ApplyFullScreen(bool fullScreen) {
    // Recorded before the attempt, so a refused switch is not tried again on every Follow.
    fullScreen_ = fullScreen;
    // Must be read before the switch, as afterwards it would give the full-screen size.
    if (fullScreen) SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Debug::LogWarning("Window: cannot {} full screen ({})", fullScreen ? "go" : "leave", SDL_GetError());
        return;
    }
    // Left full screen, the window takes its windowed size again (not every window system
    // restores it).
    if (!fullScreen) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

void DisplayOptionsApplier::ApplyVsync(bool vsync) {
    // Holds the wish, not the outcome; a refusal therefore does not look like a change next time.
    vsync_ = vsync;
    const bool granted = SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0;
    pacer_.StandInForVsync(vsync && !granted ? RefreshRate() : 0);
    if (vsync && !granted && !vsyncRefusalLogged_) {
        vsyncRefusalLogged_ = true;
        Debug::LogWarning("Window: no vsync ({}); frames are paced at the frame cap or {} a second instead",
                          SDL_GetError(), RefreshRate());
    }
}

int DisplayOptionsApplier::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return kUsualRefreshRate;
}

}  // namespace engine
