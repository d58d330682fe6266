#pragma once
// EdgeClimbTriggerActivate: anything entering its trigger zone arms another trigger zone.

#include "platform/core/Component.h"
#include "platform/physics/BoxCollider.h"

class EdgeClimbTriggerActivate final : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> triggerToActivate;

    void OnTriggerEnter(engine::Collider& other) override;
};
