#pragma once
// 50 frames a second with a physics step per frame, so rates, lifetimes and steps land on whole frames.

#include "platform/core/Engine.h"

namespace test {

inline engine::EngineSettings FramesAt50Hz() {
    engine::EngineSettings settings;
    settings.frameSeconds = 0.02;
    settings.fixedDeltaTime = 0.02f;
    return settings;
}

}  // namespace test
