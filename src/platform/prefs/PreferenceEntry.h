#pragma once
// One key of the store with its value, as listed for tools.

#include <string>

#include "platform/prefs/PreferenceValue.h"

namespace engine {

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    bool operator==(const PreferenceEntry&) const = default;
};

}  // namespace engine
