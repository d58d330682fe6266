#pragma once
// ThrownGrenade: a live grenade in flight, a small dark olive ball. It bounces and, when its fuse has
// burnt down (game time), explodes with its blast and goes away.

#include "platform/core/Component.h"
#include "platform/world/Blast.h"

namespace engine {

class ThrownGrenade final : public Component {
public:
    float fuseTime = 3.0f;
    Blast explosion;
    bool exploded = false;

    // A grenade object at `position` flying at `velocity`.
    static ThrownGrenade* Launch(Vector3 position, Vector3 velocity, float fuseTime, const Blast& explosion);

    void Start() override;

private:
    Routine Fuse();
};

}  // namespace engine
