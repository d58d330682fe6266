// The window module's entry point: the program loads this library and asks it for a window.
#include "platform/display/WindowModule.h"
#include "platform/window/Window.h"

extern "C" engine::GameWindow* OpenGameWindow(const engine::WindowSettings& settings, std::string& error) {
    return engine::Window::Open(settings, error).release();
}
