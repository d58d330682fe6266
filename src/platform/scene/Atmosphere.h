#pragma once
// Atmosphere: the sky and light of the loaded scene: the sky's colour overhead and at the
// horizon (distant things fade into the horizon's), and the sun's colour. A scene's builder sets
// its own; a scene built without one has the default sky. Kept by the engine, not by an object
// of the scene, so the sky takes no part in what the scene's objects are.

#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"

namespace engine {

struct Sky {
    Color zenith{0.32f, 0.5f, 0.78f};
    Color horizon{0.72f, 0.8f, 0.86f};
    Color sun{1.0f, 0.95f, 0.86f};
};

class Atmosphere final : public EngineSystem {
public:
    Atmosphere();
    static Atmosphere& Current();

    const Sky& sky() const { return sky_; }
    // The sky of the scene being built.
    void Set(const Sky& sky);

private:
    Sky sky_;
    bool setInThisLoad_ = false;
};

}  // namespace engine
