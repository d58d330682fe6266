#pragma once
// InputFrame: everything one frame of the game latched from its drivers (the keys and buttons
// held, the pointer, the on-screen controls, the pad, the touches): what a replay records and
// plays back. Played back, it gives the frame the same readings, edges included, as when it
// was recorded.

#include <array>
#include <bitset>

#include "platform/core/MathTypes.h"
#include "platform/input/InputAction.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

struct InputFrame {
    static constexpr int kMaxTouches = 10;

    std::bitset<kKeyCodeCount> keys;            // held, or pressed since the frame before
    std::bitset<kInputActionCount> actions;     // the on-screen controls (and the bot)
    std::bitset<kInputActionCount> padActions;  // the game controller
    Vector2 mousePosition{0.0f};
    Vector2 mouseDelta{0.0f};
    Vector2 scroll{0.0f};
    Vector2 moveStick{0.0f};
    Vector2 padStick{0.0f};
    Vector2 look{0.0f};  // the look controls' movement, besides the mouse's
    int weaponSlot = -1;
    std::array<Touch, kMaxTouches> touches{};
    int touchCount = 0;

    bool operator==(const InputFrame&) const = default;
};

}  // namespace engine
