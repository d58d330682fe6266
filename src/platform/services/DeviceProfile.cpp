/*
 * Starts the display state from the chosen settings and finds the running engine's profile.
 */
#include "platform/services/DeviceProfile.h"

#include "platform/core/Engine.h"
#include "platform/services/Screen.h"

namespace engine {

// The parameter is moved from first, so the later initialisers read settings_; that works because
// settings_ is declared before them.
DeviceProfile::DeviceProfile(Settings settings)
    : settings_(std::move(settings)),
      width_(settings_.display.width),
      height_(settings_.display.height),
      sleepTimeout_(Screen::kSystemSetting),
      qualityLevel_(settings_.qualityLevel) {}

DeviceProfile& DeviceProfile::Current() { return Engine::Current().System<DeviceProfile>(); }

}  // namespace engine
