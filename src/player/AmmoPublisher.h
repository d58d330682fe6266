#pragma once
// AmmoPublisher: beside a weapon unit of the player, it publishes the held firearm's loaded
// bullets and reserve to the run's record every frame, for the HUD's ammunition readout. A
// melee weapon or bare hands publish nothing, so the readout keeps the last firearm's values.

#include "platform/core/Component.h"

namespace engine {
class WeaponUnit;
}  // namespace engine

class AmmoPublisher final : public engine::Component {
public:
    engine::Ref<engine::WeaponUnit> weapon;  // found on the same object when not set

    void Awake() override;
    void Update() override;
};
