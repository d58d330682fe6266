#pragma once
// One key of the store with its value, as listed for tools.

#include "platform/prefs/PreferenceValue.h"

#include <string>

namespace engine {

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    bool operator==(const PreferenceEntry&) const = default;
};

}  // namespace engine
