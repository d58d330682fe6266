#pragma once
// One finger on the screen as the frame sees it. Positions are in screen pixels.

#include "platform/core/MathTypes.h"
#include "platform/input/TouchPhase.h"

namespace engine {

struct Touch {
    int fingerId = -1;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;

    bool operator==(const Touch&) const = default;
};

}  // namespace engine
