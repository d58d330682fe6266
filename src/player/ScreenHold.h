#pragma once
// ScreenHold: the screens that froze the game (the pause and level-fail screens). While one is
// up, that screen alone owns the time scale: the player's menu and pause keys do nothing, and
// bullet time neither eases the scale nor gives it back. A screen holds the game from Hold until
// it is destroyed, by its own way out or by the scene load that leaves the level.

#include <vector>

#include "platform/core/Component.h"

class ScreenHold {
public:
    static void Hold(const engine::Component& screen);
    // Some screen that holds the game is up.
    static bool held();

private:
    static inline std::vector<engine::Ref<const engine::Component>> screens_;
};
