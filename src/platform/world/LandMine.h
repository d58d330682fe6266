#pragma once
// LandMine: an explosive prop that also goes off when the player or a soldier steps on it.

#include "platform/physics/LayerMask.h"
#include "platform/world/ExplosiveProp.h"
#include "platform/world/WorldLayers.h"

namespace engine {

class LandMine final : public ExplosiveProp {
public:
    int triggerMask = LayerMask::Of({WorldLayers::kPlayer, WorldLayers::kCharacters});

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Touched(const Collider* other);
};

}  // namespace engine
