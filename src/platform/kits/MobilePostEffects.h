#pragma once
// MobilePostEffects: the camera's full-screen effects as values; the game sets them and a
// renderer reads them when it draws the frame. Saturation is an adjustment around 0 (no change):
// -1 is grey, positive values are more vivid. It only shows while image filtering is on.

#include "platform/core/Component.h"

namespace engine {

class MobilePostEffects final : public Component {
public:
    bool imageFiltering = false;  // the colour filter (saturation) is applied
    float saturation = 0.0f;
    bool blur = false;
    float blurAmount = 1.0f;  // in screen pixels
    bool vignette = false;
    float vignetteSoftness = 0.0f;  // 0: a hard edge, 1: a gradient over the whole screen
};

}  // namespace engine
