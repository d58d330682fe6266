/*
 * Answers axis and touch queries from the state InputSystem latched for the frame, so repeated
 * reads within a frame agree on pointer, wheel and touches.
 */
#include "platform/input/Input.h"

#include "platform/log/Debug.h"

namespace engine {

float Input::GetAxis(InputAxis axis) {
    const InputSystem& input = InputSystem::Current();
    switch (axis) {
        case InputAxis::MouseX:
            return input.mouseDelta().x;
        case InputAxis::MouseY:
            return input.mouseDelta().y;
        case InputAxis::MouseScrollWheel:
            return input.scrollDelta().y;
        // Follows the current bindings of the strafe actions, so binding them to other keys moves
        // this axis too.
        case InputAxis::Horizontal:
            return input.WalkAxis(InputAction::StrafeLeft, KeyCode::LeftArrow, InputAction::StrafeRight,
                                  KeyCode::RightArrow);
        case InputAxis::Vertical:
            return input.WalkAxis(InputAction::MoveBack, KeyCode::DownArrow, InputAction::MoveForward,
                                  KeyCode::UpArrow);
    }
    return 0.0f;
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Current().touches();
    // The negative test comes first, because the cast below would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input: no touch at index {} ({} on the screen)", index, touches.size());
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace engine
