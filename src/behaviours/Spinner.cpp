/*
 * Turns the object by the drag while the button is held, and afterwards by a stored speed that
 * eases towards rest in the last direction.
 */
#include "behaviours/Spinner.h"

#include <cmath>

#include "platform/input/Input.h"

void Spinner::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        // The press frame only stops the spin; dragging is measured from the next frame on.
        f_difX = 0.0f;
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        const float moved = engine::Input::GetAxis(engine::InputAxis::MouseX);
        f_difX = std::abs(f_lastX - moved);
        if (f_lastX < moved) {
            i_direction = -1;
            Turn(-f_difX);
        } else if (f_lastX > moved) {
            i_direction = 1;
            Turn(f_difX);
        }
        f_lastX = -moved;
        return;
    }
    // Speeds from 0.5 up to 0.55 are left alone. That gap is as wide as one step, which keeps the
    // speed from hopping back and forth around the resting value.
    if (f_difX < kRestSpin) {
        f_difX += kEaseStep;
    } else if (f_difX >= kRestBand) {
        f_difX -= kEaseStep;
    }
    Turn(f_difX * static_cast<float>(i_direction));
}
