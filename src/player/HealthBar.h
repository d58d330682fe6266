#pragma once
// HealthBar: the HUD's health bar, filled by the player's share of its maximum health every
// frame (empty once health is gone, full at the medkit's cap).

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class FPSPlayer;

class HealthBar final : public engine::Component {
public:
    engine::Ref<FPSPlayer> player;
    engine::Ref<engine::Image> bar;  // found on the same object when not set

    void Awake() override;
    void Update() override;
};
