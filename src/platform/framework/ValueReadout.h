#pragma once
// ValueReadout: a HUD text showing one float value (health, hunger, thirst). It remembers the
// text's colour when it wakes as its normal colour, which callers restore after a warning one.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace engine {

class ValueReadout : public Component {
public:
    Ref<Text> text;  // found on the same object when not set
    Color textColor = Color::white;
    float value = 0.0f;

    // Shows `shown` in the shortest decimal form that reads back the same (100, 99.5).
    void Show(float shown);

    void Awake() override;
};

}  // namespace engine
