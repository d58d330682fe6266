/*
 * Names each dependency outcome as fixed text, usable at compile time.
 */
#pragma once
// The outcome of the analytics client's dependency check.

#include <string_view>

namespace engine {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };

constexpr std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            // Leaves the switch for the shared return below, which also answers a value cast from
            // outside the enumerators, so every path returns text.
            break;
    }
    return "UnavailableOther";
}

}  // namespace engine
