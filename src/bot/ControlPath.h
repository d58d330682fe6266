#pragma once
// ControlPath: names an object of the interface so a replay finds it again: the names from its
// root down, separated by '/' ("HUD/Canvas/BtnPause"). A name that siblings share (or active
// roots share) gets "#2", "#3", ... after it by their order, so every object has one path.

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class ControlPath {
public:
    static std::string Of(const engine::GameObject& object);
    // The object at `path` among the active roots and their children, or null.
    static engine::GameObject* Find(std::string_view path);
};
