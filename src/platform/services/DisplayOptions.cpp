/*
 * Gives access to the engine's shared options and limits the frame cap.
 */
#include "platform/services/DisplayOptions.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

DisplayOptions& DisplayOptions::Current() { return Engine::Current().System<DisplayOptions>(); }

void DisplayOptions::SetFrameCap(int framesPerSecond) {
    // -5 gives no cap, 10 becomes 30, 500 becomes 360.
    frameCap_ = framesPerSecond <= kNoFrameCap ? kNoFrameCap : std::clamp(framesPerSecond, kMinFrameCap, kMaxFrameCap);
}

}  // namespace engine
