#pragma once
// What every drawn interface element carries: its colour and whether it catches pointer hits.
// It is drawn while it is active and enabled under an enabled canvas.

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;
};

}  // namespace engine
