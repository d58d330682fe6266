#pragma once
// Base of the interface controls a player operates (buttons, sliders, input fields). A
// control takes a player's action only while it is interactable, active and enabled, not
// destroyed, and under an enabled canvas (if any), so a bot can do no more than a player.

#include "platform/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
};

}  // namespace engine
