#pragma once
// ReplayProfile: a replay's starting profile, every key with its type and value, as JSON
// ([["TotalGold", "int", 1000], ...]), and back.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceEntry.h"

class ReplayProfile {
public:
    static nlohmann::json ToJson(const std::vector<engine::PreferenceEntry>& entries);
    // Throws ReplayError naming `file` when an entry is not a key, a known type and a value.
    static std::vector<engine::PreferenceEntry> FromJson(const nlohmann::json& json, const std::string& file);
};
