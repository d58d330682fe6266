#pragma once
// WorldKit: the plain pieces the mission scenes are built from: solid blocks with a visual and
// a static collider, and tagged markers (spawn points).

#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"
#include "platform/scene/Material.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// How a piece of scenery is painted: its colour and the pattern over it.
struct Paint {
    constexpr Paint() = default;
    constexpr Paint(engine::Color color, engine::SurfacePattern pattern = engine::SurfacePattern::Plain)
        : color(color), pattern(pattern) {}
    engine::Color color;
    engine::SurfacePattern pattern = engine::SurfacePattern::Plain;
};

class WorldKit {
public:
    // A static box of `size` centred at `centre` (local to `parent`), drawn as a cube in `paint`.
    static engine::GameObject* Block(std::string name, engine::Transform& parent, engine::Vector3 centre,
                                     engine::Vector3 size, Paint paint);
    // An invisible point tagged `tag`, facing along `yawDegrees` (0 looks down +Z).
    static engine::GameObject* Marker(std::string name, std::string_view tag, engine::Transform& parent,
                                      engine::Vector3 position, float yawDegrees);
    // The heading, in degrees, from `from` toward `to` on the ground plane.
    static float YawToward(engine::Vector3 from, engine::Vector3 to);
};
