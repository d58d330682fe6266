#pragma once
// Which pairs of the 32 layers collide; every pair does until told otherwise. Symmetric.

#include "platform/core/GameObject.h"

#include <array>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
public:
    static constexpr int kLayers = GameObject::kLayerCount;

    LayerCollisionMatrix() { rows_.fill(~0u); }
    void Ignore(int a, int b, bool ignore) {
        SetBit(a, b, !ignore);
        SetBit(b, a, !ignore);
    }
    bool IsIgnored(int a, int b) const { return !((rows_[Index(a)] >> b) & 1u); }
    // The layers that `layer` collides with, as a mask.
    std::uint32_t CollidesWith(int layer) const { return rows_[Index(layer)]; }
    static bool IsLayer(int layer) { return layer >= 0 && layer < kLayers; }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }
    void SetBit(int row, int column, bool on) {
        const std::uint32_t bit = 1u << column;
        rows_[Index(row)] = on ? rows_[Index(row)] | bit : rows_[Index(row)] & ~bit;
    }

    std::array<std::uint32_t, kLayers> rows_{};
};

}  // namespace engine
