#pragma once
// The keyboard and mouse of the game in a window, as `fps play --help` lists them: one "keys:
// what they do" line each, with the key each action is bound to.

#include <string>

namespace engine {
class KeyBindings;
}

class KeyTable {
public:
    static std::string Text(const engine::KeyBindings& bindings);
};
