#pragma once
// Atmosphere: the sky and light of the scene it lies in: the sky's colour overhead and at the
// horizon (distant things fade into the horizon's), and the sun's colour. The headless engine
// only holds it; a scene without one is drawn under the renderer's own sky.

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Atmosphere final : public Component {
public:
    Atmosphere() = default;
    Atmosphere(Color zenith, Color horizon, Color sun) : zenith(zenith), horizon(horizon), sun(sun) {}

    Color zenith{0.32f, 0.5f, 0.78f};
    Color horizon{0.72f, 0.8f, 0.86f};
    Color sun{1.0f, 0.95f, 0.86f};
};

}  // namespace engine
