#pragma once
// The fingers on the screen: staged by the driver as they begin, move and lift, and latched
// once per frame into the frame's list of touches. A touch that begins and lifts between two
// frames is still seen: Began in one frame, Ended in the next.

#include <vector>

#include "platform/input/Touch.h"

namespace engine {

class TouchScreen {
public:
    static constexpr int kMaxTouches = 10;  // room kept so steady frames never allocate

    TouchScreen();

    // Driver side. Misuse (an id already down, an id not down) is logged and ignored.
    void Begin(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void End(int fingerId) { Lift(fingerId, TouchPhase::Ended); }
    void Cancel(int fingerId) { Lift(fingerId, TouchPhase::Canceled); }

    void Latch();
    // Makes `count` touches (at most kMaxTouches) the frame's, as a replay recorded them.
    void ShowFrame(const Touch* touches, int count);
    const std::vector<Touch>& touches() const { return frame_; }

private:
    struct Finger {
        int fingerId;
        Vector2 position;
        Vector2 latchedPosition;
        bool reportedBegan = false;
        bool lifted = false;
        TouchPhase liftPhase = TouchPhase::Ended;
        bool reported = false;  // its Ended or Canceled frame has been latched
    };

    void Lift(int fingerId, TouchPhase phase);
    Finger* FindDown(int fingerId);
    static Touch FrameTouch(Finger& finger);

    std::vector<Finger> fingers_;
    std::vector<Touch> frame_;
};

}  // namespace engine
