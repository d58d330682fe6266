#pragma once
// WindowModule: opens a window through the window module, a shared object beside the program
// that is loaded the first time a window is asked for and stays loaded. The module takes the
// engine and the game from the program itself, so there is one engine and one set of globals.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/GameWindow.h"
#include "platform/display/WindowSettings.h"

namespace engine {

class WindowModule {
public:
    // The module's file name, looked for in the program's own folder.
    static constexpr const char* kFileName = "fps-window.so";

    // Opens a window; null, with one line saying why in `error`, when no display is named (the
    // module is then not loaded), the module cannot be loaded, or the window does not open.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    // Where the module is looked for: beside the running program.
    static std::filesystem::path Path();
};

}  // namespace engine

// The module's one entry point: opens a window, or returns null with the reason in `error`.
extern "C" engine::GameWindow* OpenGameWindow(const engine::WindowSettings& settings, std::string& error);
