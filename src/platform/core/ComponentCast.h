#pragma once
// ComponentCast<T>: dynamic_cast for components, answered from a table per T indexed by the
// component's class (ComponentTypeIndex). A scene search asks "is this a T?" of every component
// it walks, and dynamic_cast answers each miss by walking the class tree and comparing type
// names; the table answers with one read. Every verdict comes from dynamic_cast itself the first
// time a class is met. A component's class gets its index when it is added (AddComponent knows
// it); one without an index is always asked of dynamic_cast. The game's logic runs on one
// thread, and so do the tables.

#include "platform/core/Component.h"
#include "platform/core/ComponentTypeIndex.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

template <typename T>
T* ComponentCast(Component* component) {
    static std::vector<std::int8_t> verdicts;  // by class index: 1 a T, 0 not, -1 not met yet
    const std::uint32_t type = component->typeIndex_;
    const int known = type < verdicts.size() ? verdicts[type] : -1;
    if (known == 0) return nullptr;
    // A cross cast to an interface beside Component takes dynamic_cast for its offset.
    if constexpr (std::is_base_of_v<Component, T>) {
        if (known == 1) return static_cast<T*>(component);
    }
    T* match = dynamic_cast<T*>(component);
    if (known < 0 && type != 0) {
        if (type >= verdicts.size()) verdicts.resize(type + 1, -1);
        verdicts[type] = match != nullptr ? 1 : 0;
    }
    return match;
}

}  // namespace engine
