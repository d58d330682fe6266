#pragma once
// Network: how the device reaches the internet right now.

#include "platform/services/DeviceProfile.h"

namespace engine {

class Network {
public:
    static NetworkReachability internetReachability() {
        return DeviceProfile::Current().settings().internetReachability;
    }
};

}  // namespace engine
