#pragma once
// GameWindow: what the program asks of a window. The window itself lives in a module loaded
// only when one opens (WindowModule), so a headless run never maps the libraries behind it.
// The caller steps the engine between PumpEvents and Render.

#include <string>

namespace engine {

class Engine;

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Before a frame: delivers the window's events to `engine`; false once the window was closed.
    virtual bool PumpEvents(Engine& engine) = 0;
    // After a frame: the engine's sound, then the picture, shown on screen.
    virtual void Render() = 0;
    // Waits until `seconds` have passed since the previous call (none for 0 or less); returns
    // the real seconds since the previous call.
    virtual double PaceFrame(double seconds) = 0;
    // Draws the picture without showing it and writes it as a PNG file; false when it cannot.
    virtual bool WritePicture(const std::string& path) = 0;
};

}  // namespace engine
