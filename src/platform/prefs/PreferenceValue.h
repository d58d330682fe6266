#pragma once
// A stored preference value: a key holds exactly one of these types.

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

// Type names as tools print them and the profile file stores them.
template <typename T>
constexpr std::string_view PreferenceTypeName() {
    if constexpr (std::is_same_v<T, int>) {
        return "int";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return "string";
    }
}

inline std::string_view PreferenceTypeName(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return PreferenceTypeName<std::decay_t<decltype(held)>>(); }, value);
}

}  // namespace engine
