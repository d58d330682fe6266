#include "platform/window/WindowAudio.h"

// The sound output lives in its own folder of the window layer and joins when present;
// without it, a stand-in that never opens.
#if __has_include("platform/window/sound/WindowSound.h")
#include "platform/window/sound/WindowSound.h"
#else
namespace engine {
class WindowSound {
public:
    bool Open() { return false; }
    void Update() {}
    void Close() {}
};
}  // namespace engine
#endif

namespace engine {

WindowAudio::WindowAudio() : sound_(std::make_unique<WindowSound>()) { open_ = sound_->Open(); }

WindowAudio::~WindowAudio() {
    if (open_) sound_->Close();
}

void WindowAudio::Update() {
    if (open_) sound_->Update();
}

}  // namespace engine
