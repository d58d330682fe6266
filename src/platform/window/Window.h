#pragma once
// Window: one more driver of the running engine, on SDL2 and OpenGL 3.3 core. It shows the
// engine's scene (SceneRenderer) and interface (UiRenderer, through Dear ImGui), feeds the
// keyboard, mouse and touches (WindowInput), the interface's pointer events (UiPointer) and the
// game controller (WindowGamepad), lets keys and pad work the screens' focus (UiFocus), plays
// the engine's sound, pauses and resumes the application with the window's focus, rests while
// the player is away, follows the display options, keeps every drawn size within the GL limits,
// and reports when it was closed. The caller steps the engine between PumpEvents and Render. The
// program reaches it as a GameWindow, through the window module's entry point.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/GameWindow.h"
#include "platform/display/WindowSettings.h"
#include "platform/window/DisplayOptionsApplier.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GlLimits.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/TextFit.h"
#include "platform/window/UiFocus.h"
#include "platform/window/UiFonts.h"
#include "platform/window/UiPointer.h"
#include "platform/window/UiRenderer.h"
#include "platform/window/WindowGamepad.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowMenuKeys.h"
#include "platform/window/sound/WindowSound.h"

namespace engine {

class Engine;

class Window final : public GameWindow {
public:
    // Opens the window and its GL context; null, with the reason in `error`, when there is no
    // display or no OpenGL 3.3.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool PumpEvents(Engine& engine) override;
    void Render() override;
    double PaceFrame(double seconds) override;
    bool WritePicture(const std::string& path) override;
    // Draws the picture without showing it and returns its pixels, RGBA, top row first.
    std::vector<unsigned char> Capture();
    // The size of what Capture returns, in pixels.
    glm::ivec2 drawableSize() const;

    // The window's size in pixels (the interface's coordinates).
    glm::ivec2 size() const;
    UiPointer& pointer() { return pointer_; }
    const UiFocus& focus() const { return focus_; }
    bool gamepadConnected() const { return gamepad_.connected(); }
    // How the interface's texts are fitted to their rectangles, with the fonts drawn last.
    const TextFit& textFit() const { return textFit_; }
    bool mouseCaptured() const { return input_.captured(); }
    const WindowSettings& settings() const { return settings_; }
    // The least seconds PaceFrame(`seconds`) lets a frame last (the frame cap, vsync's stand-in).
    double FrameSeconds(double seconds) const { return pacer_.FrameSeconds(seconds); }

private:
    Window(const WindowSettings& settings, SDL_Window* window, SDL_GLContext context);
    bool InitDrawing(std::string& error);
    void Draw();
    void PollEvents(Engine& engine);
    void WindowEvent(const SDL_WindowEvent& event, Engine& engine);
    // The interface's scale follows the window's size, and its fonts the scale.
    void ScaleInterface();
    // The largest window: within the GL limits and WindowSettings::kMaxSide.
    glm::ivec2 MaxWindowSize() const;
    // The window system may size a window past its maximum (at any time): before each picture
    // the window is sized back within it, or the driver would draw at that size.
    void KeepWithinLimits();
    // Minimised or hidden, or unfocused with the game paused, in a shown window that follows the
    // focus.
    bool Away() const;
    // While away: the application paused, the sound held, nothing drawn (but for an exposed
    // picture), waiting for the window's events until the player is back.
    void RestWhileAway(Engine& engine);
    void SyncApplicationPause(Engine& engine);

    WindowSettings settings_;
    SDL_Window* window_;
    SDL_GLContext context_;
    UiFonts fonts_;
    TextFit textFit_{fonts_};
    GlLimits limits_;
    FramePacer pacer_;
    DisplayOptionsApplier display_;
    std::unique_ptr<SceneRenderer> scene_;  // its GL objects go before the context
    UiRenderer ui_;
    UiPointer pointer_;
    WindowInput input_;
    UiFocus focus_;
    WindowMenuKeys menuKeys_{focus_, pointer_};
    WindowGamepad gamepad_{focus_};
    WindowSound sound_;
    bool closed_ = false;
    bool unfocused_ = false;
    bool resting_ = false;
    bool exposed_ = false;
    bool applicationPaused_ = false;
};

}  // namespace engine
