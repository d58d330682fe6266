/*
 * Has each listed shaker undo its offset at every frame step; the list holds plain pointers and
 * owns nothing.
 */
#include "platform/kits/ScreenShakeSystem.h"

#include <algorithm>

#include "platform/kits/ScreenShaker.h"

namespace engine {

void ScreenShakeSystem::Remove(ScreenShaker& shaker) { std::erase(shakers_, &shaker); }

void ScreenShakeSystem::FrameStep(double /*realSeconds*/) {
    for (ScreenShaker* shaker : shakers_) shaker->ReturnToRest();
}

}  // namespace engine
