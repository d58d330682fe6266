/*
 * Keeps the engine's live key bindings and the profile in step. Load copies stored keys into the
 * live bindings, while Bind and Reset change the live bindings first and then store what those now
 * hold. StoreKeyOf reads the live state, so it has to run after the change it records.
 */
#include "screens/StoredKeyBindings.h"

#include <fmt/format.h>

#include <array>

#include "platform/input/InputSystem.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

using engine::InputAction;
using engine::KeyCode;

namespace {

// In the actions' order; the stored names are ours, so they never change with the screen's texts.
constexpr std::array<std::string_view, engine::kInputActionCount> kStoredNames{
    "Fire",   "Aim",   "Use",   "Reload", "Menu",        "Freeze",    "BulletTime", "Grenade", "Jump", "Crouch",
    "Sprint", "Prone", "Pause", "Medkit", "WeaponWheel", "AutoShoot", "Forward",    "Back",    "Left", "Right",
};
// A list that is too short would end in an empty name and fail here. The order is not checked, and
// a name out of place would store one action's key under another.
static_assert(kStoredNames.back() == "Right", "one stored name per action");

engine::KeyBindings& LiveBindings() { return engine::InputSystem::Current().bindings(); }

InputAction ActionAt(int index) { return static_cast<InputAction>(index); }

void StoreKeyOf(InputAction action) {
    engine::Prefs().SetString(Keys::KeyBinding(StoredKeyBindings::StoredName(action)),
                              engine::KeyName(LiveBindings().key(action)));
}

}  // namespace

std::string_view StoredKeyBindings::StoredName(InputAction action) {
    const auto index = static_cast<std::size_t>(action);
    // An action outside the list, such as Count, gets a placeholder name instead of reading past
    // the array.
    return index < kStoredNames.size() ? kStoredNames[index] : std::string_view("?");
}

bool StoredKeyBindings::Bindable(KeyCode key) {
    const bool digit = key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9;
    const bool arrow = key >= KeyCode::UpArrow && key <= KeyCode::RightArrow;
    const bool reserved =
        key == KeyCode::Escape || key == KeyCode::F11 || key == KeyCode::LeftAlt || key == KeyCode::RightAlt;
    return key > KeyCode::None && key < KeyCode::Count && !digit && !arrow && !reserved;
}

void StoredKeyBindings::Load() {
    const engine::PreferenceStore& prefs = engine::Prefs();
    for (int index = 0; index < engine::kInputActionCount; ++index) {
        const std::string key = Keys::KeyBinding(kStoredNames[static_cast<std::size_t>(index)]);
        if (!prefs.HasKey(key)) continue;
        const KeyCode stored = engine::KeyNamed(prefs.GetString(key));
        // Each bind may move a key away from the action holding it. When the stored keys all
        // differ, a later one cannot disturb an action already loaded; when two actions name the
        // same key, the later action takes it.
        if (Bindable(stored)) LiveBindings().Bind(ActionAt(index), stored);
    }
}

std::string StoredKeyBindings::Bind(InputAction action, KeyCode key) {
    const std::string_view name = engine::ActionName(action);
    const std::string_view keyName = engine::KeyName(key);
    if (!Bindable(key)) return fmt::format("{} cannot be bound", keyName);
    // Checked before the live bind, so pressing the key an action already has writes nothing.
    if (LiveBindings().key(action) == key) return fmt::format("{} is {} already", name, keyName);
    const InputAction holder = LiveBindings().Bind(action, key);
    // Opened before the first write and held until return, so both halves of a swap are stored
    // together and the profile never holds only one.
    const engine::PreferenceBatch batch(engine::Prefs());
    StoreKeyOf(action);
    // Count is the answer when no other action held the key, so there is just the one change to
    // store.
    if (holder == InputAction::Count) return fmt::format("{} is now {}", name, keyName);
    StoreKeyOf(holder);
    const std::string_view held = engine::ActionName(holder);
    return fmt::format("{} was {}: {} is now {}", keyName, held, held, engine::KeyName(LiveBindings().key(holder)));
}

void StoredKeyBindings::Reset() {
    LiveBindings().Reset();
    const engine::PreferenceBatch batch(engine::Prefs());
    // The defaults are written out as ordinary stored keys, not removed, so the next Load finds an
    // entry for every action.
    for (int index = 0; index < engine::kInputActionCount; ++index) StoreKeyOf(ActionAt(index));
}
