#pragma once
// Layer masks are 32-bit ints with bit n set for layer n.

#include <initializer_list>

namespace engine {

class LayerMask {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    // What ray casts test unless told otherwise: every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    static constexpr int Of(std::initializer_list<int> layers) {
        unsigned mask = 0;
        for (int layer : layers) mask |= 1u << layer;
        return static_cast<int>(mask);
    }
    static constexpr bool Contains(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }
};

}  // namespace engine
