/*
 * Reads and changes the quality state held by the current DeviceProfile; nothing is stored here,
 * so each call acts on the running engine's device.
 */
#include "platform/services/QualitySettings.h"

#include "platform/log/Debug.h"
#include "platform/services/DeviceProfile.h"

namespace engine {

const std::vector<std::string>& QualitySettings::names() { return DeviceProfile::Current().settings_.qualityNames; }
int QualitySettings::GetQualityLevel() { return DeviceProfile::Current().qualityLevel_; }
int QualitySettings::changeCount() { return DeviceProfile::Current().qualityChanges_; }

void QualitySettings::SetQualityLevel(int index) {
    DeviceProfile& device = DeviceProfile::Current();
    // With the six default names, 0 to 5 pass, while -1 and 6 are logged and leave both level and
    // count as they were.
    if (index < 0 || index >= static_cast<int>(device.settings_.qualityNames.size())) {
        Debug::LogError("QualitySettings: no quality level {} (the project has {})", index,
                        device.settings_.qualityNames.size());
        return;
    }
    device.qualityLevel_ = index;
    // Counts accepted calls, so choosing the level already in use counts too.
    ++device.qualityChanges_;
}

}  // namespace engine
