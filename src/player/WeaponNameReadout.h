#pragma once
// WeaponNameReadout: the HUD's name of the weapon in hand, rewritten when the held slot changes.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace engine {
class WeaponInventory;
}  // namespace engine

class WeaponNameReadout final : public engine::Component {
public:
    engine::Ref<engine::WeaponInventory> inventory;
    engine::Ref<engine::Text> text;  // found on the same object when not set

    void Awake() override;
    void Update() override;

private:
    int shownSlot_ = -2;  // no slot: the first frame always writes
};
