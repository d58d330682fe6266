/*
 * Collects what drivers stage between frames and turns it into one consistent state per frame.
 * FrameStep drives it: TakeStaged empties the staging into an InputFrame, a played-back frame may
 * replace that, and Apply publishes the result. Keys and pointer are published before the mapper
 * runs, because actions, movement, look and weapon slot are derived from them. Live and replayed
 * input share this path, so both produce edges the same way.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"

namespace engine {

InputSystem& InputSystem::Current() { return Engine::Current().System<InputSystem>(); }

// The latch remembers the press after the release, so the next frame reads the key as held and the
// one after as up.
void InputSystem::TapKey(KeyCode key) {
    Key(key).Press();
    Key(key).Release();
}

void InputSystem::TapAction(InputAction action) {
    Action(action).Press();
    Action(action).Release();
}

// A press made since the last latch still counts for one frame, as Release clears only the staged
// hold.
void InputSystem::ReleasePad() {
    for (ButtonLatch& latch : padActions_) latch.Release();
    stagedPadStick_ = Vector2(0.0f);
}

// Steps add up until the next latch: from x 100 to 110 and then 105, the frame's delta is 5.
void InputSystem::SetMousePosition(Vector2 position) {
    stagedMouseDelta_ += position - stagedMousePosition_;
    stagedMousePosition_ = position;
}

const ButtonEdge& InputSystem::key(KeyCode key) const { return keys_[static_cast<std::size_t>(key)].frame(); }

// Opposing keys held together cancel to 0, and holding both keys of one side still counts as 1.
float InputSystem::KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) const {
    const bool minus = key(negative).held() || key(altNegative).held();
    const bool plus = key(positive).held() || key(altPositive).held();
    return static_cast<float>(plus) - static_cast<float>(minus);
}

void InputSystem::FrameStep(double /*realSeconds*/) {
    // Runs even when a played-back frame follows, so taps and motion staged meanwhile are dropped
    // instead of surfacing in a later live frame.
    TakeStaged(latched_);
    if (playBack_) {
        latched_ = *playBack_;
        // One PlayBack call covers one frame; without another, the next frame is live again.
        playBack_.reset();
    }
    Apply(latched_);
}

void InputSystem::TakeStaged(InputFrame& frame) {
    for (std::size_t i = 0; i < keys_.size(); ++i) frame.keys[i] = keys_[i].Take();
    for (std::size_t i = 0; i < actions_.size(); ++i) frame.actions[i] = actions_[i].Take();
    for (std::size_t i = 0; i < padActions_.size(); ++i) frame.padActions[i] = padActions_[i].Take();
    frame.mousePosition = stagedMousePosition_;
    // Motion, scroll, look and the weapon request are reset as they are read, or they would repeat
    // every frame. The two sticks are positions, so they stay.
    frame.mouseDelta = std::exchange(stagedMouseDelta_, Vector2(0.0f));
    frame.scroll = std::exchange(stagedScroll_, Vector2(0.0f));
    frame.moveStick = stagedMoveStick_;
    frame.padStick = stagedPadStick_;
    frame.look = std::exchange(stagedLook_, Vector2(0.0f));
    frame.weaponSlot = std::exchange(stagedWeaponSlot_, -1);
    touches_.Latch();
    const auto& touches = touches_.touches();
    // Touches beyond the frame's fixed capacity of 10 are left out.
    frame.touchCount = static_cast<int>(std::min(touches.size(), frame.touches.size()));
    std::copy_n(touches.begin(), frame.touchCount, frame.touches.begin());
}

void InputSystem::Apply(const InputFrame& frame) {
    for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i].Advance(frame.keys[i]);
    mousePosition_ = frame.mousePosition;
    mouseDelta_ = frame.mouseDelta;
    scroll_ = frame.scroll;
    touches_.ShowFrame(frame.touches.data(), frame.touchCount);
    ApplyMapper(frame);
}

void InputSystem::ApplyMapper(const InputFrame& frame) {
    for (int i = 0; i < kInputActionCount; ++i) {
        const auto action = static_cast<InputAction>(i);
        const auto slot = static_cast<std::size_t>(i);
        Action(action).Advance(frame.actions[slot]);
        PadAction(action).Advance(frame.padActions[slot]);
        // The edge is taken from the combined hold, so pressing the bound key while the pad
        // already holds the action gives no second down edge.
        const bool held = Action(action).frame().held() || PadAction(action).frame().held() || BoundKeyHeld(action);
        actionFrame_[slot].Advance(held);
    }
    const Vector2 keys(
        WalkAxis(InputAction::StrafeLeft, KeyCode::LeftArrow, InputAction::StrafeRight, KeyCode::RightArrow),
        WalkAxis(InputAction::MoveBack, KeyCode::DownArrow, InputAction::MoveForward, KeyCode::UpArrow));
    // Each axis is limited separately: a stick at 0.7 plus the forward key makes 1.7, which
    // becomes 1.
    move_ = glm::clamp(frame.moveStick + frame.padStick + keys, Vector2(-1.0f), Vector2(1.0f));
    look_ = mouseDelta_ + frame.look;
    weaponSlot_ = frame.weaponSlot;
    // An explicit slot request wins over the digit keys.
    if (weaponSlot_ < 0) weaponSlot_ = DigitKeyDown();
}

bool InputSystem::BoundKeyHeld(InputAction action) const { return key(bindings_.key(action)).held(); }

float InputSystem::WalkAxis(InputAction negative, KeyCode arrowNegative, InputAction positive,
                            KeyCode arrowPositive) const {
    return KeyAxis(bindings_.key(negative), arrowNegative, bindings_.key(positive), arrowPositive);
}

int InputSystem::DigitKeyDown() const {
    // Relies on the digit key codes being consecutive from Alpha0; if several go down in one
    // frame, the lowest digit wins.
    for (int digit = 0; digit <= 9; ++digit) {
        if (key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)).down()) return digit;
    }
    return -1;
}

}  // namespace engine
