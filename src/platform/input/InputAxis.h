#pragma once

namespace engine {

// Analogue readings of Input::GetAxis. Mouse axes are this frame's pointer movement in pixels;
// Horizontal and Vertical are -1, 0 or 1 from the arrow and WASD keys.
enum class InputAxis { MouseX, MouseY, MouseScrollWheel, Horizontal, Vertical };

}  // namespace engine
