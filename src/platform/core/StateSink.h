#pragma once
// StateSink: what takes in the game's state as GameState walks it: each object in turn, each
// of its parts (a component, or one of the engine's systems) and the part's fields. A hash, a
// readable dump and a comparison of two runs are sinks. A component lists the fields play
// depends on in Component::WriteState.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/core/MathTypes.h"

namespace engine {

class StateSink {
public:
    virtual ~StateSink() = default;

    // An object begins (its place among the live objects, in creation order, and its name); its
    // parts follow. The engine's systems come first, under no object.
    virtual void BeginObject(std::size_t order, std::string_view name) = 0;
    // A part begins: a component's class or a system's name; its fields follow.
    virtual void BeginPart(std::string_view name) = 0;
    virtual void Numbers(std::string_view field, std::span<const double> values) = 0;
    virtual void Text(std::string_view field, std::string_view value) = 0;

    // Every int and float converts to a double exactly.
    void Field(std::string_view field, double value) { Numbers(field, std::span(&value, 1)); }
    void Field(std::string_view field, Vector3 value) {
        const double values[] = {value.x, value.y, value.z};
        Numbers(field, values);
    }
    void Field(std::string_view field, Quaternion value) {
        const double values[] = {value.x, value.y, value.z, value.w};
        Numbers(field, values);
    }
};

}  // namespace engine
