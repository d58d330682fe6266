#pragma once
// GameState: walks what decides how the game plays on into a StateSink, in an order that is
// the same in every run of the same game: first the engine's systems (the clock, the random
// generator, the routines' waits), then every live object in creation order.
//
// Quick: each object's local position and the generator, cheap enough for every frame. Full:
// also the clock and the routines' waits, each object's active flag, layer, tag, local rotation
// and scale, and each component's class, enabled flag and the fields it lists
// (Component::WriteState).

#include <cstddef>
#include <string_view>

#include "platform/core/StateSink.h"

namespace engine {

class Component;
class GameObject;

class GameState {
public:
    enum class Depth { Quick, Full };

    static void Write(StateSink& sink, Depth depth);
    // The component's class as written in the code ("engine::WeaponUnit").
    static std::string_view ClassName(const Component& component);

private:
    static void WriteSystems(StateSink& sink, Depth depth);
    static void WriteObject(StateSink& sink, std::size_t order, const GameObject& object, Depth depth);
};

}  // namespace engine
