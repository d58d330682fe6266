#pragma once
// GameWindow: what the program asks of a window. The window itself lives in a module loaded
// only when one opens (WindowModule), so a headless run never maps the libraries behind it.
// The caller steps the engine between PumpEvents and Render.

#include <string>

namespace engine {

class Engine;

class GameWindow {
public:
    // The longest frame PaceFrame reports: a stall (a dragged window, a rest while hidden) is
    // not a jump in game time.
    static constexpr double kLongestFrame = 0.1;

    virtual ~GameWindow() = default;

    // Before a frame: delivers the window's events to `engine`; false once the window was closed.
    // The first call seeds the engine's display options with how the window opened; each call
    // applies what changed in them since. While the window is away (minimised or hidden, or
    // unfocused with the game paused) and follows the focus, it waits here for the player's
    // return, drawing nothing.
    virtual bool PumpEvents(Engine& engine) = 0;
    // After a frame: the engine's sound, then the picture, shown on screen.
    virtual void Render() = 0;
    // Waits until `seconds` have passed since the previous call, or longer for the display
    // options' frame cap or in place of a vsync the driver refused (no wait at all for 0 or
    // less); returns the real seconds since the previous call, at most kLongestFrame.
    virtual double PaceFrame(double seconds) = 0;
    // Draws the picture without showing it and writes it as a PNG file; false when it cannot.
    virtual bool WritePicture(const std::string& path) = 0;
};

}  // namespace engine
