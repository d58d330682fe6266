#pragma once
// AmmoReadoutFeed: beside the HUD's ammunition readout (and before it on the object), it hands
// the readout the held weapon's bullets and reserve from the run's record every frame.

#include "platform/core/Component.h"

namespace engine {
class AmmoReadout;
}  // namespace engine

class AmmoReadoutFeed final : public engine::Component {
public:
    engine::Ref<engine::AmmoReadout> readout;  // found on the same object when not set

    void Start() override;
    void Update() override;
};
