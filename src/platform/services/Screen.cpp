/*
 * Gives static access to the display state of the current DeviceProfile, which holds all of it.
 */
#include "platform/services/Screen.h"

#include "platform/log/Debug.h"
#include "platform/services/DeviceProfile.h"

namespace engine {

int Screen::width() { return DeviceProfile::Current().width_; }
int Screen::height() { return DeviceProfile::Current().height_; }
bool Screen::fullScreen() { return DeviceProfile::Current().fullScreen_; }
// Read from the settings, not from width_ and height_: after SetResolution(1280, 720, true) on the
// default device this still reports 1920x1080.
Resolution Screen::currentResolution() { return DeviceProfile::Current().settings_.display; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Tested before anything is written, so a refused call leaves the full-screen flag unchanged
    // as well.
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen: resolution {}x{} refused", width, height);
        return;
    }
    DeviceProfile& device = DeviceProfile::Current();
    device.width_ = width;
    device.height_ = height;
    device.fullScreen_ = fullScreen;
}

int Screen::sleepTimeout() { return DeviceProfile::Current().sleepTimeout_; }
// Kept as given, negatives included, because kNeverSleep is -1 and kSystemSetting is -2.
void Screen::SetSleepTimeout(int timeout) { DeviceProfile::Current().sleepTimeout_ = timeout; }

}  // namespace engine
