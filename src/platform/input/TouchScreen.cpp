/*
 * Turns begin, move and lift calls into one list of touches per frame. The calls edit only the
 * staged fingers; Latch then makes a touch of each staged finger and drops those whose lift it has
 * just reported. ShowFrame writes the frame list directly and leaves the staged fingers alone.
 */
#include "platform/input/TouchScreen.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace engine {

TouchScreen::TouchScreen() {
    fingers_.reserve(kMaxTouches);
    frame_.reserve(kMaxTouches);
}

void TouchScreen::Begin(int fingerId, Vector2 position) {
    if (FindDown(fingerId) != nullptr) {
        Debug::LogWarning("Input: touch {} began while it is already down", fingerId);
        return;
    }
    fingers_.push_back(Finger{fingerId, position, position});
}

void TouchScreen::Move(int fingerId, Vector2 position) {
    Finger* finger = FindDown(fingerId);
    if (finger == nullptr) {
        Debug::LogWarning("Input: touch {} moved but it is not down", fingerId);
        return;
    }
    finger->position = position;
}

void TouchScreen::Lift(int fingerId, TouchPhase phase) {
    Finger* finger = FindDown(fingerId);
    if (finger == nullptr) {
        Debug::LogWarning("Input: touch {} lifted but it is not down", fingerId);
        return;
    }
    // The finger stays staged until Latch has reported the lift. FindDown skips it from here on,
    // so the same id may begin again at once, and one frame can then hold two touches with that
    // id.
    finger->lifted = true;
    finger->liftPhase = phase;
}

TouchScreen::Finger* TouchScreen::FindDown(int fingerId) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(), [fingerId](const Finger& finger) {
        return finger.fingerId == fingerId && !finger.lifted;
    });
    // The pointer is good only until fingers_ next grows or is erased from.
    return found == fingers_.end() ? nullptr : &*found;
}

Touch TouchScreen::FrameTouch(Finger& finger) {
    Touch touch{finger.fingerId, finger.position, finger.position - finger.latchedPosition, TouchPhase::Stationary};
    // Began goes before a lift or a move. A finger that lands at x 10, slides to 30 and lifts
    // before one Latch is Began at 30 with no delta, then Ended in the next frame.
    if (!finger.reportedBegan) {
        touch.phase = TouchPhase::Began;
        touch.deltaPosition = Vector2(0.0f);
        finger.reportedBegan = true;
    } else if (finger.lifted) {
        touch.phase = finger.liftPhase;
        finger.reported = true;
    } else if (touch.deltaPosition != Vector2(0.0f)) {
        touch.phase = TouchPhase::Moved;
    }
    finger.latchedPosition = finger.position;
    return touch;
}

void TouchScreen::Latch() {
    frame_.clear();
    for (Finger& finger : fingers_) frame_.push_back(FrameTouch(finger));
    // A finger leaves once a frame has reported it Ended or Canceled.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.reported; });
}

void TouchScreen::ShowFrame(const Touch* touches, int count) {
    // A negative count gives an empty frame.
    frame_.assign(touches, touches + std::clamp(count, 0, kMaxTouches));
}

}  // namespace engine
