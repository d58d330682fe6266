#pragma once
// The running application: quitting and the frame rate asked of the display.

namespace engine {

class Application {
public:
    // The application quits at the end of the current frame; components get OnApplicationQuit.
    static void Quit();
    // Frames per second asked for; -1 leaves it to the platform. Headless runs step a fixed delta.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Engine;
    bool quitRequested_ = false;
    bool quit_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace engine
