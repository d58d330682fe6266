#pragma once
// Window: one more driver of the running engine, on SDL2 and OpenGL 3.3 core. It shows the
// engine's scene (SceneRenderer) and interface (UiRenderer, through Dear ImGui), feeds the
// keyboard, mouse and touches (WindowInput), the interface's pointer events (UiPointer) and the
// game controller (WindowGamepad), lets keys and pad work the screens' focus (UiFocus), plays
// the engine's sound, pauses and resumes the application with the window's focus, and reports
// when it was closed. The caller steps the engine between PumpEvents and Render. The program
// reaches it as a GameWindow, through the window module's entry point.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/GameWindow.h"
#include "platform/display/WindowSettings.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/UiFocus.h"
#include "platform/window/UiPointer.h"
#include "platform/window/UiRenderer.h"
#include "platform/window/WindowGamepad.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowMenuKeys.h"
#include "platform/window/sound/WindowSound.h"

struct ImFont;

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
    bool mouseCaptured() const { return input_.captured(); }
    const WindowSettings& settings() const { return settings_; }

private:
    Window(const WindowSettings& settings, SDL_Window* window, SDL_GLContext context);
    bool InitDrawing(std::string& error);
    void Draw();
    void WindowEvent(const SDL_WindowEvent& event, Engine& engine);

    WindowSettings settings_;
    SDL_Window* window_;
    SDL_GLContext context_;
    ImFont* font_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;  // its GL objects go before the context
    UiRenderer ui_;
    UiPointer pointer_;
    WindowInput input_;
    UiFocus focus_;
    WindowMenuKeys menuKeys_{focus_, pointer_};
    WindowGamepad gamepad_{focus_};
    WindowSound sound_;
    bool closed_ = false;
    bool focusPaused_ = false;
    Uint64 lastFrame_ = 0;
};

}  // namespace engine
