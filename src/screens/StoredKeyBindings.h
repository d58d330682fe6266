#pragma once
// StoredKeyBindings: the player's keys, kept in the profile: one key per action,
// Keys::KeyBinding(its stored name), holding the printed name of the key it is bound to ("R",
// "Left Mouse"). A name no key has, or a key that cannot be bound, reads as missing, so the
// action keeps its default.

#include <string>
#include <string_view>

#include "platform/input/InputAction.h"
#include "platform/input/KeyCode.h"

class StoredKeyBindings {
public:
    // The action's part of its stored key ("Fire", "WeaponWheel").
    static std::string_view StoredName(engine::InputAction action);
    // Escape cancels a capture, F11 switches full screen, the Alt keys free the mouse (and make
    // Alt+Enter), the digits choose weapons and the arrows always walk: none of those can drive
    // an action of its own.
    static bool Bindable(engine::KeyCode key);

    // Binds every stored key, in the actions' order.
    static void Load();
    // Binds `key` to `action` and stores what changed in one transaction: on a swap, both
    // actions. Returns the message the screen shows ("G was Grenade: Grenade is now R").
    static std::string Bind(engine::InputAction action, engine::KeyCode key);
    // Every action back on its default key, all stored together.
    static void Reset();
};
