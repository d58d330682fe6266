#pragma once
// A display mode: pixels across and down, and the refresh rate.

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    friend bool operator==(Resolution, Resolution) = default;
};

}  // namespace engine
