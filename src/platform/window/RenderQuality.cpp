#include "platform/window/RenderQuality.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<RenderQuality, 6> kQualityRows{{
    {false, false, 0, 0},   // Very Low: as the window drew before it had a sun
    {true, true, 0, 0},     // Low
    {true, true, 1024, 0},  // Medium
    {true, true, 2048, 1},  // High
    {true, true, 2048, 1},  // Very High
    {true, true, 4096, 1},  // Ultra
}};

}  // namespace

const RenderQuality& RenderQuality::ForLevel(int level) {
    return kQualityRows[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(kQualityRows.size()) - 1))];
}

std::span<const RenderQuality> RenderQuality::Table() { return kQualityRows; }

}  // namespace engine
