#include "platform/window/WindowAudio.h"

// The sound output lives in its own folder of the window layer and joins when present.
#if __has_include("platform/window/sound/WindowSound.h")
#include "platform/window/sound/WindowSound.h"
#define FPS_WINDOW_SOUND 1
#else
namespace engine {
class WindowSound {};
}  // namespace engine
#endif

namespace engine {

#ifdef FPS_WINDOW_SOUND
WindowAudio::WindowAudio() : sound_(std::make_unique<WindowSound>()) { open_ = sound_->Open(); }

WindowAudio::~WindowAudio() {
    if (open_) sound_->Close();
}

void WindowAudio::Update() {
    if (open_) sound_->Update();
}
#else
WindowAudio::WindowAudio() = default;
WindowAudio::~WindowAudio() = default;
void WindowAudio::Update() {}
#endif

}  // namespace engine
