#pragma once
// ShakeTrigger: the "Stomp" event of its object's animation shakes the camera from where it is.

#include "platform/core/Component.h"
#include "platform/kits/BounceShakeParams.h"

class ShakeTrigger final : public engine::Component {
public:
    engine::BounceShakeParams shakeParams;

    void Stomp();
    bool OnMessage(std::string_view name, const std::any& argument) override;
};
