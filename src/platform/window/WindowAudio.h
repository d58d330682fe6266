#pragma once
// WindowAudio: the window's sound output, when the build has one (window/sound/): opened with
// the window, updated after each engine step, closed with the window. Without it the game runs
// silent.

#include <memory>

namespace engine {

class WindowSound;

class WindowAudio {
public:
    WindowAudio();
    ~WindowAudio();
    WindowAudio(const WindowAudio&) = delete;
    WindowAudio& operator=(const WindowAudio&) = delete;

    void Update();

private:
    std::unique_ptr<WindowSound> sound_;
    bool open_ = false;
};

}  // namespace engine
