#pragma once
// DeviceProfile: the simulated device the game runs on: its figures (settings a test or the
// headless runner chooses), and the display state the game changes (render resolution, full
// screen, sleep timeout, quality level). Game code reads and changes it through the facades
// Screen, SystemInfo, QualitySettings and Network.

#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/Resolution.h"

namespace engine {

class DeviceProfile final : public EngineSystem {
public:
    struct Settings {
        NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        int graphicsShaderLevel = 45;
        int graphicsMemorySize = 2048;  // megabytes
        int processorCount = 8;
        Resolution display{1920, 1080, 60};
        std::vector<std::string> qualityNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
        int qualityLevel = 2;
    };

    DeviceProfile() : DeviceProfile(Settings{}) {}
    explicit DeviceProfile(Settings settings);
    static DeviceProfile& Current();

    // The figures; a test may change them while the game runs (the network drops, say).
    Settings& settings() { return settings_; }

private:
    friend class Screen;
    friend class QualitySettings;

    Settings settings_;
    int width_;
    int height_;
    bool fullScreen_ = true;
    int sleepTimeout_;
    int qualityLevel_;
    int qualityChanges_ = 0;
};

}  // namespace engine
