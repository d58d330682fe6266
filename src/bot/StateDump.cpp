/*
 * Receives the state walk as a stream of calls and builds one JSON object at a time. BeginObject
 * opens a line, BeginPart opens an entry in it, and Numbers and Text fill the entry opened last.
 * An object is known to be complete only when the next begins, so BeginObject writes out the one
 * before it and Write flushes the last.
 */
#include "bot/StateDump.h"

void StateDump::Write(engine::GameState::Depth depth) {
    object_ = nullptr;
    engine::GameState::Write(*this, depth);
    Flush();
}

void StateDump::BeginObject(std::size_t order, std::string_view name) {
    Flush();
    object_ = {{"order", order}, {"object", name}, {"parts", nlohmann::ordered_json::object()}};
}

void StateDump::BeginPart(std::string_view name) {
    part_ = name;
    nlohmann::ordered_json& parts = object_["parts"];
    // A second component of one class on an object gets its own entry too.
    for (int copy = 2; parts.contains(part_); ++copy) part_ = std::string(name) + "#" + std::to_string(copy);
    parts[part_] = nlohmann::ordered_json::object();
}

void StateDump::Numbers(std::string_view field, std::span<const double> values) {
    // One value is stored bare and any other count as a list, so an empty span gives [].
    if (values.size() == 1) {
        Put(field, values.front());
    } else {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const double value : values) list.push_back(value);
        Put(field, std::move(list));
    }
}

void StateDump::Text(std::string_view field, std::string_view value) { Put(field, value); }

void StateDump::Put(std::string_view field, nlohmann::ordered_json value) {
    nlohmann::ordered_json& part = object_["parts"][part_];
    std::string name(field);
    for (int copy = 2; part.contains(name); ++copy) name = std::string(field) + "#" + std::to_string(copy);
    part[name] = std::move(value);
}

// Null means no object is open, so the first BeginObject writes no line.
void StateDump::Flush() {
    if (!object_.is_null()) out_ << object_.dump() << '\n';
    object_ = nullptr;
}
