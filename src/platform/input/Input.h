#pragma once
// What game code reads of the keys, the mouse and the touch screen this frame. The readings
// were latched when the frame began (InputSystem) and hold for the whole frame.

#include "platform/input/InputAxis.h"
#include "platform/input/InputSystem.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key) { return InputSystem::Current().key(key).held(); }
    static bool GetKeyDown(KeyCode key) { return InputSystem::Current().key(key).down(); }
    static bool GetKeyUp(KeyCode key) { return InputSystem::Current().key(key).up(); }
    // Button 0 is the primary button, 1 the secondary, 2 the middle one.
    static bool GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
    static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
    static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
    static Vector2 mousePosition() { return InputSystem::Current().mousePosition(); }
    static Vector2 mouseScrollDelta() { return InputSystem::Current().scrollDelta(); }
    static float GetAxis(InputAxis axis);

    static int touchCount() { return static_cast<int>(InputSystem::Current().touches().size()); }
    // The touch at `index` (0 to touchCount - 1); outside that, a logged error and a Canceled touch.
    static Touch GetTouch(int index);
};

}  // namespace engine
