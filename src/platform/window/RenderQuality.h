#pragma once
// RenderQuality: what the 3D view draws at each of the project's quality levels, lowest first:
// the lowest draws flat light under a plain sky; the next adds the sun, the sky's gradient, fog
// and the surfaces' patterns; the higher ones add the sun's shadows, at a finer map and a wider
// filter the higher the level. Levels beyond the table draw as its last row.

#include <span>

namespace engine {

struct RenderQuality {
    bool sunAndFog = false;  // the sun's light, the sky's gradient and distance fog
    bool surfaces = false;   // the materials' patterns
    int shadowMapSize = 0;   // texels along each side of the sun's shadow map; 0 casts none
    int shadowFilter = 0;    // shadow samples reach this many texels either way (0: one sample)
    friend bool operator==(const RenderQuality&, const RenderQuality&) = default;

    // The row of quality level `level` (QualitySettings' index).
    static const RenderQuality& ForLevel(int level);
    static std::span<const RenderQuality> Table();
};

}  // namespace engine
