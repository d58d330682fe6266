#pragma once
// SystemInfo: the device's fixed figures.

#include "platform/services/DeviceProfile.h"

namespace engine {

class SystemInfo {
public:
    static int graphicsShaderLevel() { return DeviceProfile::Current().settings().graphicsShaderLevel; }
    // Megabytes of graphics memory.
    static int graphicsMemorySize() { return DeviceProfile::Current().settings().graphicsMemorySize; }
    static int processorCount() { return DeviceProfile::Current().settings().processorCount; }
};

}  // namespace engine
