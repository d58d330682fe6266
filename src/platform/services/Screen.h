#pragma once
// Screen: the display and the size the game renders at.

#include "platform/services/Resolution.h"

namespace engine {

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // The render size, in pixels.
    static int width();
    static int height();
    static bool fullScreen();
    // The display's own mode, whatever the render size.
    static Resolution currentResolution();
    // Sizes of 0 or less are refused (logged).
    static void SetResolution(int width, int height, bool fullScreen);

    // Seconds without input before the screen dims, or kNeverSleep / kSystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
