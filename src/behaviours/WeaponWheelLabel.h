#pragma once
// WeaponWheelLabel: on a slot of the weapon wheel, it names the weapon the slot equips each time
// the wheel opens (the extra slot follows the weapon chosen in the store). Outside a level, or
// for a slot that equips nothing, the label keeps its text.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class WeaponWheelLabel final : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void OnEnable() override;
};
