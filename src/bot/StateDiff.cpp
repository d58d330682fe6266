/*
 * Compares two state dumps by loading each into a map keyed by object place and name, then looking
 * up the objects of one in the other. Differences come out in key order: first those found while
 * walking the first dump, then the objects only the second has.
 */
#include "bot/StateDiff.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "bot/ReplayError.h"

namespace {

using Key = std::pair<std::size_t, std::string>;  // the object's place and name
using Objects = std::map<Key, nlohmann::ordered_json>;

// The dump is read line by line, and the line number in the error counts from 1. A blank line is
// an error too, as it doesn't parse. If two lines have the same place and name, emplace keeps the
// earlier one.
Objects Read(std::istream& in, const std::string& name) {
    Objects objects;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        try {
            nlohmann::ordered_json object = nlohmann::ordered_json::parse(line);
            Key key{object.at("order").get<std::size_t>(), object.at("object").get<std::string>()};
            objects.emplace(std::move(key), std::move(object.at("parts")));
        } catch (const nlohmann::json::exception& error) {
            // Bad JSON, a missing key and a value of the wrong type all throw types derived from
            // json::exception, so this one handler turns each into a ReplayError that names the
            // dump and the line.
            throw ReplayError(fmt::format("{} line {} is not a line of a state dump ({})", name, number, error.what()));
        }
    }
    return objects;
}

std::string Named(const Key& key) {
    return key.first == 0 ? std::string("the engine") : fmt::format("{} (object {})", key.second, key.first);
}

void CompareParts(const Key& key, const nlohmann::ordered_json& a, const nlohmann::ordered_json& b,
                  std::vector<std::string>& lines) {
    for (const auto& [part, fields] : a.items()) {
        if (!b.contains(part)) {
            lines.push_back(fmt::format("{} {}: only in the first", Named(key), part));
            continue;
        }
        for (const auto& [field, value] : fields.items()) {
            // The conditional yields a copy, which the reference keeps alive for the rest of the
            // pass. The contains test has to come first, because operator[] on a const object
            // needs the key to exist. A field the second lacks reads as null, as in "40 / null".
            const auto& other = b[part].contains(field) ? b[part][field] : nlohmann::ordered_json();
            if (value != other)
                lines.push_back(fmt::format("{} {}.{}: {} / {}", Named(key), part, field, value.dump(), other.dump()));
        }
    }
    for (const auto& [part, fields] : b.items()) {
        if (!a.contains(part)) lines.push_back(fmt::format("{} {}: only in the second", Named(key), part));
    }
}

}  // namespace

std::vector<std::string> StateDiff::Between(std::istream& a, std::istream& b, const std::string& nameA,
                                            const std::string& nameB) {
    const Objects first = Read(a, nameA);
    const Objects second = Read(b, nameB);
    std::vector<std::string> lines;
    for (const auto& [key, parts] : first) {
        // The name is part of the key, so a Crate at place 12 in one dump and a Barrel at 12 in
        // the other are two objects, each reported as only on its own side.
        const auto other = second.find(key);
        if (other == second.end()) {
            lines.push_back(Named(key) + ": only in the first");
        } else {
            CompareParts(key, parts, other->second, lines);
        }
    }
    for (const auto& [key, parts] : second) {
        if (!first.contains(key)) lines.push_back(Named(key) + ": only in the second");
    }
    return lines;
}
