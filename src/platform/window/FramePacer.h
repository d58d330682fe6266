#pragma once
// FramePacer: the window's frame clock. It waits out what is left of each frame's time, which
// is the caller's, or longer where the player capped the frame rate, or one refresh of the
// display where vsync was asked for and the driver refused it (a caller that asks for no wait
// gets none); and it hands the game the real time of the frame, never more than
// GameWindow::kLongestFrame (a rest or a stall is not a jump in game time).

#include <SDL.h>

namespace engine {

class FramePacer {
public:
    FramePacer();

    // At most `framesPerSecond` frames a second; 0 or less: no cap.
    void SetFrameCap(int framesPerSecond) { frameCap_ = framesPerSecond; }
    // Paces at the display's `refreshRate` where the swaps do not wait for it (vsync refused);
    // 0 while they do, or vsync is off.
    void StandInForVsync(int refreshRate) { vsyncStandIn_ = refreshRate; }
    // The next frame counts from now (after the window rested).
    void Restart();

    // The least seconds a frame lasts when the caller asks for `seconds`.
    double FrameSeconds(double seconds) const;
    // Waits until FrameSeconds(`seconds`) have passed since the previous call; returns the
    // real seconds since then, at most GameWindow::kLongestFrame.
    double Pace(double seconds);

private:
    Uint64 lastFrame_ = 0;
    int frameCap_ = 0;
    int vsyncStandIn_ = 0;
};

}  // namespace engine
