#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"

namespace engine {

InputSystem& InputSystem::Current() { return Engine::Current().System<InputSystem>(); }

void InputSystem::TapKey(KeyCode key) {
    Key(key).Press();
    Key(key).Release();
}

void InputSystem::TapAction(InputAction action) {
    Action(action).Press();
    Action(action).Release();
}

void InputSystem::ReleasePad() {
    for (ButtonLatch& latch : padActions_) latch.Release();
    stagedPadStick_ = Vector2(0.0f);
}

void InputSystem::SetMousePosition(Vector2 position) {
    stagedMouseDelta_ += position - stagedMousePosition_;
    stagedMousePosition_ = position;
}

const ButtonEdge& InputSystem::key(KeyCode key) const { return keys_[static_cast<std::size_t>(key)].frame(); }

float InputSystem::KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) const {
    const bool minus = key(negative).held() || key(altNegative).held();
    const bool plus = key(positive).held() || key(altPositive).held();
    return static_cast<float>(plus) - static_cast<float>(minus);
}

void InputSystem::FrameStep(double /*realSeconds*/) {
    for (ButtonLatch& latch : keys_) latch.Latch();
    mousePosition_ = stagedMousePosition_;
    mouseDelta_ = std::exchange(stagedMouseDelta_, Vector2(0.0f));
    scroll_ = std::exchange(stagedScroll_, Vector2(0.0f));
    touches_.Latch();
    LatchMapper();
}

void InputSystem::LatchMapper() {
    for (int i = 0; i < kInputActionCount; ++i) {
        const auto action = static_cast<InputAction>(i);
        Action(action).Latch();
        PadAction(action).Latch();
        const bool held = Action(action).frame().held() || PadAction(action).frame().held() || BoundKeyHeld(action);
        actionFrame_[static_cast<std::size_t>(i)].Advance(held);
    }
    const Vector2 keys(
        WalkAxis(InputAction::StrafeLeft, KeyCode::LeftArrow, InputAction::StrafeRight, KeyCode::RightArrow),
        WalkAxis(InputAction::MoveBack, KeyCode::DownArrow, InputAction::MoveForward, KeyCode::UpArrow));
    move_ = glm::clamp(stagedMoveStick_ + stagedPadStick_ + keys, Vector2(-1.0f), Vector2(1.0f));
    look_ = mouseDelta_ + std::exchange(stagedLook_, Vector2(0.0f));
    weaponSlot_ = std::exchange(stagedWeaponSlot_, -1);
    if (weaponSlot_ < 0) weaponSlot_ = DigitKeyDown();
}

bool InputSystem::BoundKeyHeld(InputAction action) const { return key(bindings_.key(action)).held(); }

float InputSystem::WalkAxis(InputAction negative, KeyCode arrowNegative, InputAction positive,
                            KeyCode arrowPositive) const {
    return KeyAxis(bindings_.key(negative), arrowNegative, bindings_.key(positive), arrowPositive);
}

int InputSystem::DigitKeyDown() const {
    for (int digit = 0; digit <= 9; ++digit) {
        if (key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)).down()) return digit;
    }
    return -1;
}

}  // namespace engine
