#pragma once
// An axis-aligned rectangle in screen pixels: its lower-left corner and its size.

#include "platform/core/MathTypes.h"

namespace engine {

struct Rect {
    Vector2 min{0.0f};
    Vector2 size{0.0f};

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max().x && point.y <= max().y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
