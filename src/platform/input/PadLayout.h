#pragma once
// PadLayout: what a game controller's buttons do in play, in one table that the window's pad
// driver maps and the settings screen lists. The buttons are the standard controller's (A, B, X
// and Y on the right face), numbered as SDL's game controller API numbers them; the sticks and
// triggers move, look, fire and aim.

#include <array>
#include <string_view>

#include "platform/input/InputAction.h"

namespace engine {

enum class PadButton {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Back = 4,
    Start = 6,
    LeftStick = 7,
    LeftShoulder = 9,
    RightShoulder = 10,
    DPadUp = 11,
    DPadDown = 12,
};

struct PadBinding {
    PadButton button;
    InputAction action;
    std::string_view name;  // as the settings print it
};

inline constexpr std::array<PadBinding, 11> kPadLayout{{
    {PadButton::A, InputAction::Jump, "A"},
    {PadButton::B, InputAction::Crouch, "B"},
    {PadButton::X, InputAction::Reload, "X"},
    {PadButton::Y, InputAction::WeaponWheel, "Y"},
    {PadButton::LeftShoulder, InputAction::Use, "Left shoulder"},
    {PadButton::RightShoulder, InputAction::Grenade, "Right shoulder"},
    {PadButton::LeftStick, InputAction::Sprint, "Left stick pressed"},
    {PadButton::DPadDown, InputAction::Medkit, "D-pad down"},
    {PadButton::DPadUp, InputAction::AutoShoot, "D-pad up"},
    {PadButton::Start, InputAction::PauseScreen, "Start"},
    {PadButton::Back, InputAction::Menu, "Back"},
}};

}  // namespace engine
