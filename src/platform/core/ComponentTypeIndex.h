#pragma once
// ComponentTypeIndex<T>: a small number for each component class, from 1 up, given when a class
// is first asked for. Component searches keep their verdicts in tables indexed by it.

#include <cstdint>

namespace engine {

namespace detail {
std::uint32_t NextComponentTypeIndex();
}  // namespace detail

template <typename T>
std::uint32_t ComponentTypeIndex() {
    static const std::uint32_t index = detail::NextComponentTypeIndex();
    return index;
}

}  // namespace engine
