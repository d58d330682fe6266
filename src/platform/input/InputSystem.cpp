/*
 * Turns what was staged between frames into readings that hold for one frame. FrameStep latches
 * keys first, then pointer, scroll and touches, and the mapper last, because actions, movement,
 * look and the weapon slot are worked out from the keys and mouse delta just latched. Staged
 * movement deltas and the weapon request are used up by the latch, while the pointer position and
 * the movement stick stay until set again.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"

namespace engine {

namespace {

struct Binding {
    InputAction action;
    KeyCode key;
};

// The keyboard and mouse layout of the first-person mapper.
constexpr std::array kBindings{
    Binding{InputAction::Fire, KeyCode::Mouse0},
    Binding{InputAction::Zoom, KeyCode::Mouse1},
    Binding{InputAction::Use, KeyCode::F},
    Binding{InputAction::Reload, KeyCode::R},
    Binding{InputAction::Menu, KeyCode::Tab},
    Binding{InputAction::Pause, KeyCode::Escape},
    Binding{InputAction::BulletTime, KeyCode::B},
    Binding{InputAction::Grenade, KeyCode::G},
    Binding{InputAction::Jump, KeyCode::Space},
    Binding{InputAction::Crouch, KeyCode::C},
    Binding{InputAction::Sprint, KeyCode::LeftShift},
    Binding{InputAction::Prone, KeyCode::X},
};

}  // namespace

InputSystem& InputSystem::Current() { return Engine::Current().System<InputSystem>(); }

void InputSystem::TapKey(KeyCode key) {
    Key(key).Press();
    Key(key).Release();
}

void InputSystem::TapAction(InputAction action) {
    Action(action).Press();
    Action(action).Release();
}

// Moves within one frame add up: from (0, 0) to (10, 0) and on to (10, 5) stages a delta of (10,
// 5). The first call measures from (0, 0). MoveMouseBy adds to the same delta but leaves the
// position alone.
void InputSystem::SetMousePosition(Vector2 position) {
    stagedMouseDelta_ += position - stagedMousePosition_;
    stagedMousePosition_ = position;
}

const ButtonEdge& InputSystem::key(KeyCode key) const { return keys_[static_cast<std::size_t>(key)].frame(); }

float InputSystem::KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) const {
    const bool minus = key(negative).held() || key(altNegative).held();
    const bool plus = key(positive).held() || key(altPositive).held();
    // Opposing keys held together cancel out to 0.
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
        // The on-screen control and the bound keys merge into one held state before the edge is
        // taken, so letting go of one while the other is still held does not end the action.
        actionFrame_[static_cast<std::size_t>(i)].Advance(Action(action).frame().held() || BoundKeyHeld(action));
    }
    const Vector2 keys(KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow),
                       KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow));
    // Each axis is clamped by itself: a stick at 0.6 plus a held D gives 1.6, cut to 1. A diagonal
    // such as (1, 1) is not shortened to unit length.
    move_ = glm::clamp(stagedMoveStick_ + keys, Vector2(-1.0f), Vector2(1.0f));
    look_ = mouseDelta_ + std::exchange(stagedLook_, Vector2(0.0f));
    weaponSlot_ = std::exchange(stagedWeaponSlot_, -1);
    // An on-screen selection wins; digit keys count only when none was staged.
    if (weaponSlot_ < 0) weaponSlot_ = DigitKeyDown();
}

bool InputSystem::BoundKeyHeld(InputAction action) const {
    return std::any_of(kBindings.begin(), kBindings.end(), [this, action](const Binding& binding) {
        return binding.action == action && key(binding.key).held();
    });
}

int InputSystem::DigitKeyDown() const {
    for (int digit = 0; digit <= 9; ++digit) {
        // Relies on Alpha0 to Alpha9 being consecutive in KeyCode. If several digits go down in
        // one frame, the lowest is returned.
        if (key(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)).down()) return digit;
    }
    return -1;
}

}  // namespace engine
