#pragma once
// One raycast target of the interface as last drawn: the element and its rectangle in window
// pixels (y down).

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

struct UiHit {
    Ref<const Graphic> graphic;
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    float alpha = 1.0f;  // the element's alpha, for the alpha hit-test threshold

    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
};

}  // namespace engine
