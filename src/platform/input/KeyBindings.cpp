/*
 * Keeps one key per action and translates keys and actions to their printed names. The tables are
 * indexed by the enumerators' numeric values, so their order must match the enumerations; a new
 * action or key needs its entry at the same position. The defaults are all different and Bind
 * swaps instead of duplicating, so no two actions ever share a key, which lets actionOf stop at
 * its first match.
 */
#include "platform/input/KeyBindings.h"

#include <algorithm>

namespace engine {

namespace {

// Count is excluded as well, since it is one past the last slot of the tables.
bool InRange(InputAction action) { return action >= InputAction::Fire && action < InputAction::Count; }

std::size_t Slot(InputAction action) { return static_cast<std::size_t>(action); }

// The game's own layout, one key per action in the actions' order.
constexpr std::array<KeyCode, kInputActionCount> kDefaultKeys{
    KeyCode::Mouse0,     // Fire
    KeyCode::Mouse1,     // Zoom
    KeyCode::F,          // Use
    KeyCode::R,          // Reload
    KeyCode::Tab,        // Menu
    KeyCode::P,          // Pause
    KeyCode::B,          // BulletTime
    KeyCode::G,          // Grenade
    KeyCode::Space,      // Jump
    KeyCode::C,          // Crouch
    KeyCode::LeftShift,  // Sprint
    KeyCode::X,          // Prone
    KeyCode::Escape,     // PauseScreen
    KeyCode::H,          // Medkit
    KeyCode::Q,          // WeaponWheel
    KeyCode::V,          // AutoShoot
    KeyCode::W,          // MoveForward
    KeyCode::S,          // MoveBack
    KeyCode::A,          // StrafeLeft
    KeyCode::D,          // StrafeRight
};
// A missing entry would leave the array's tail zero-filled, so checking the last element catches a
// table that is too short. It does not catch two entries in the wrong order.
static_assert(kDefaultKeys.back() == KeyCode::D, "one default key per action");

constexpr std::array<std::string_view, kInputActionCount> kActionNames{
    "Fire",   "Aim",   "Use",   "Reload", "In-game menu", "Freeze",     "Bullet time", "Grenade", "Jump", "Crouch",
    "Sprint", "Prone", "Pause", "Medkit", "Weapon wheel", "Auto-shoot", "Forward",     "Back",    "Left", "Right",
};
static_assert(kActionNames.back() == "Right", "one name per action");

// clang-format off
constexpr std::array<std::string_view, kKeyCodeCount> kKeyNames{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Esc", "Space", "Enter", "Tab", "Backspace", "Left Shift", "Left Ctrl",
    "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Right Shift", "Right Ctrl", "Left Alt", "Right Alt",
    "Left Mouse", "Right Mouse", "Middle Mouse",
    "Page Up", "Page Down",
};
// clang-format on
static_assert(kKeyNames.back() == "Page Down", "one name per key");

}  // namespace

KeyCode KeyBindings::DefaultKey(InputAction action) {
    return InRange(action) ? kDefaultKeys[Slot(action)] : KeyCode::None;
}

KeyCode KeyBindings::key(InputAction action) const { return InRange(action) ? keys_[Slot(action)] : KeyCode::None; }

// The position found in keys_ is itself the action's number.
InputAction KeyBindings::actionOf(KeyCode key) const {
    if (key == KeyCode::None) return InputAction::Count;
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    return found == keys_.end() ? InputAction::Count : static_cast<InputAction>(found - keys_.begin());
}

// For example, with the defaults, binding F to Jump gives Use the Space key, gives Jump F, and
// returns Use. Binding an action to the key it already has changes nothing and returns Count.
InputAction KeyBindings::Bind(InputAction action, KeyCode key) {
    if (!InRange(action) || key == KeyCode::None || key >= KeyCode::Count) return InputAction::Count;
    const InputAction holder = actionOf(key);
    if (holder == action) return InputAction::Count;
    // Must run before the next assignment, which overwrites the old key that the holder receives.
    if (holder != InputAction::Count) keys_[Slot(holder)] = keys_[Slot(action)];
    keys_[Slot(action)] = key;
    return holder;
}

void KeyBindings::Reset() { keys_ = kDefaultKeys; }

std::string_view ActionName(InputAction action) {
    return InRange(action) ? kActionNames[Slot(action)] : std::string_view("?");
}

// The unsigned conversion turns a negative code into a huge index, so one comparison guards both
// ends.
std::string_view KeyName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyNames.size() ? kKeyNames[index] : std::string_view("?");
}

KeyCode KeyNamed(std::string_view name) {
    // The search skips the first entry, so the text "None" ends as an unknown name does. Matching
    // is exact, including case.
    const auto found = std::find(kKeyNames.begin() + 1, kKeyNames.end(), name);
    return found == kKeyNames.end() ? KeyCode::None : static_cast<KeyCode>(found - kKeyNames.begin());
}

}  // namespace engine
