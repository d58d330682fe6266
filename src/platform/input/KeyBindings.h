#pragma once
// KeyBindings: the key that drives each action of the first-person mapper. The defaults are the
// game's own layout; the player may bind another key to an action. A key drives one action at a
// time, so binding a key that another action holds swaps the two actions' keys. The arrow keys
// always walk as well, beside the four bound walking keys.

#include <array>
#include <string_view>

#include "platform/input/InputAction.h"
#include "platform/input/KeyCode.h"

namespace engine {

class KeyBindings {
public:
    KeyBindings() { Reset(); }

    static KeyCode DefaultKey(InputAction action);
    KeyCode key(InputAction action) const;
    // The action `key` drives, or InputAction::Count.
    InputAction actionOf(KeyCode key) const;
    // Binds `key` to `action` and returns the action that had it (which now has `action`'s old
    // key), or InputAction::Count when no other action had it. KeyCode::None and an action out of
    // range change nothing and return Count.
    InputAction Bind(InputAction action, KeyCode key);
    void Reset();

private:
    std::array<KeyCode, kInputActionCount> keys_{};
};

// A key's name as the screens print it ("Esc", "Space", "Left Mouse", "W"); an unknown code is "?".
// Profiles keep the player's bindings by these names, so a name once given never changes.
std::string_view KeyName(KeyCode key);
// The key printed as `name` (KeyName's inverse), or KeyCode::None for a name no key has.
KeyCode KeyNamed(std::string_view name);
// An action's name as the settings list it ("Fire", "Aim", "Pause").
std::string_view ActionName(InputAction action);

}  // namespace engine
