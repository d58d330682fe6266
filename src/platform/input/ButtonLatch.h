#pragma once
// One button as a driver sets it between frames and as the frame reads it. Press and Release
// change the staged state; once per frame, Take reads what the frame latches and Advance makes
// it the frame's state (a replay advances by a recorded reading instead). A press released
// again before the frame latched still counts: that frame sees it held (and down), the next
// frame sees it up, so no tap is lost whatever the frame rate.

#include "platform/input/ButtonEdge.h"

namespace engine {

class ButtonLatch {
public:
    void Press() {
        staged_ = true;
        pressedSinceLatch_ = true;
    }
    void Release() { staged_ = false; }
    // Held now, or pressed since the last Take.
    bool Take() {
        const bool held = staged_ || pressedSinceLatch_;
        pressedSinceLatch_ = false;
        return held;
    }
    void Advance(bool held) { edge_.Advance(held); }
    const ButtonEdge& frame() const { return edge_; }

private:
    bool staged_ = false;
    bool pressedSinceLatch_ = false;
    ButtonEdge edge_;
};

}  // namespace engine
