/*
 * Fills one help text with the names of the keys bound at the time of the call, so a changed
 * binding shows in the next call's text. The arrows, digits, Left Alt, F11 and the text field's
 * keys are written into the text itself and do not follow the bindings.
 */
#include "content/KeyTable.h"

#include <fmt/format.h>

#include "platform/input/KeyBindings.h"

using engine::InputAction;

std::string KeyTable::Text(const engine::KeyBindings& bindings) {
    const auto key = [&bindings](InputAction action) { return engine::KeyName(bindings.key(action)); };
    // Placeholders are filled by position, so the arguments must keep the order of the text: the
    // ninth, Fire, opens the third line. Two swapped arguments would still format, but with the
    // wrong keys.
    return fmt::format(
        "{} {} {} {} or arrows: move   {}: jump   hold {}: crouch   hold {}: prone   hold {}: sprint\n"
        "mouse: look (captured in a level)\n"
        "{}: fire; {}: aim down sights\n"
        "{}: reload   {}: grenade   {}: use (twice quickly: take a pickup)\n"
        "{}: bullet time   {}: the pause screen (again: resume)   {}: in-game menu   {}: freeze\n"
        "{}: medkit   {}: weapon wheel   {}: auto-shoot\n"
        "0 to 9: choose a weapon (0: bare hands)\n"
        "hold Left Alt: free the mouse to press the HUD's buttons (pause, medkit, weapon wheel)\n"
        "F11 or Alt+Enter: full screen or a window\n"
        "in a text field: type; Backspace erases, Return submits",
        key(InputAction::MoveForward), key(InputAction::StrafeLeft), key(InputAction::MoveBack),
        key(InputAction::StrafeRight), key(InputAction::Jump), key(InputAction::Crouch), key(InputAction::Prone),
        key(InputAction::Sprint), key(InputAction::Fire), key(InputAction::Zoom), key(InputAction::Reload),
        key(InputAction::Grenade), key(InputAction::Use), key(InputAction::BulletTime), key(InputAction::PauseScreen),
        key(InputAction::Menu), key(InputAction::Pause), key(InputAction::Medkit), key(InputAction::WeaponWheel),
        key(InputAction::AutoShoot));
}
