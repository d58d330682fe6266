#pragma once
// PickupPlayer: hands the session's player to the framework's health or ammunition pickup on
// its object before the first frame, so that walking into the pickup serves that player.

#include "platform/core/Component.h"

class PickupPlayer final : public engine::Component {
public:
    void Start() override;
};
