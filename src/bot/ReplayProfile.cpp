/*
 * Turns preference entries into JSON triples of key, type name and value, and rebuilds them from
 * such triples. The stored type name picks the C++ type on the way back, because a JSON number
 * alone does not tell an int from a float. Failures of the JSON library are rethrown as
 * ReplayError with the file's name.
 */
#include "bot/ReplayProfile.h"

#include "bot/ReplayError.h"

nlohmann::json ReplayProfile::ToJson(const std::vector<engine::PreferenceEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::PreferenceEntry& entry : entries) {
        nlohmann::json value;
        std::visit([&value](const auto& held) { value = held; }, entry.value);
        list.push_back({entry.key, engine::PreferenceTypeName(entry.value), value});
    }
    return list;
}

std::vector<engine::PreferenceEntry> ReplayProfile::FromJson(const nlohmann::json& json, const std::string& file) {
    std::vector<engine::PreferenceEntry> entries;
    try {
        for (const auto& item : json) {
            const std::string key = item.at(0).get<std::string>();
            const std::string type = item.at(1).get<std::string>();
            const auto& value = item.at(2);
            // The names compared here have to match what PreferenceTypeName writes in ToJson, or a
            // recorded profile would not load.
            if (type == "int") {
                entries.push_back({key, value.get<int>()});
            } else if (type == "float") {
                entries.push_back({key, value.get<float>()});
            } else if (type == "string") {
                entries.push_back({key, value.get<std::string>()});
            } else {
                throw ReplayError(file + ": its profile holds a key of unknown type \"" + type + "\"");
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw ReplayError(file + ": its profile is damaged (" + error.what() + ")");
    }
    return entries;
}
