/*
 * Supplies test data for preference stores and helpers that work on a value whose type is known
 * only at run time. A test passes each sample to Write, then calls ReadAs with a default from
 * Unlike, so a lost value cannot look like a good read. SortedByKey gives the order in which a
 * store should list the entries.
 */
#pragma once
// Entries covering each value type and its edge values, and typed writes and reads by entry.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

inline std::vector<engine::PreferenceEntry> SampleEntries() {
    using std::string;
    // Keys are unique, and one of them is empty. The explicit length 3 keeps the text after the
    // nul. A NaN would not fit here, as it never equals itself and the samples are compared with
    // ==.
    return {
        {"TotalGold", 1000},
        {"Game Type", 0},
        {"lowest", std::numeric_limits<int>::min()},
        {"highest", std::numeric_limits<int>::max()},
        {"sensitivityValue", 2.0f},
        {"smallest float", std::numeric_limits<float>::denorm_min()},
        {"negative float", -0.1f},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"inputname", string("Enter your name")},
        {"empty", string()},
        {"utf8", string("J\xc3\xbcrgen \xe5\xbf\x8d")},
        {"embedded nul", string("a\0b", 3)},
        {"", 3},
    };
}

inline std::vector<engine::PreferenceEntry> SortedByKey(std::vector<engine::PreferenceEntry> entries) {
    // Capitals sort before small letters, and the empty key comes first.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

inline void Write(engine::PreferenceStore& store, const engine::PreferenceEntry& entry) {
    if (const int* value = std::get_if<int>(&entry.value)) {
        store.SetInt(entry.key, *value);
    } else if (const float* value = std::get_if<float>(&entry.value)) {
        store.SetFloat(entry.key, *value);
    } else {
        store.SetString(entry.key, std::get<std::string>(entry.value));
    }
}

// A value of the same type that differs from `value`: a read default that cannot pass for it.
inline engine::PreferenceValue Unlike(const engine::PreferenceValue& value) {
    // For example, 1000 gives -999, and -999 itself gives -998.
    if (const int* number = std::get_if<int>(&value)) {
        return *number == -999 ? -998 : -999;
    }
    if (const float* number = std::get_if<float>(&value)) {
        return *number == -999.0f ? -998.0f : -999.0f;
    }
    return std::string(std::get<std::string>(value) == "default" ? "other" : "default");
}

// Reads `key` with the type and default of `defaultValue`.
inline engine::PreferenceValue ReadAs(const engine::PreferenceStore& store, std::string_view key,
                                      const engine::PreferenceValue& defaultValue) {
    if (const int* value = std::get_if<int>(&defaultValue)) {
        return store.GetInt(key, *value);
    }
    if (const float* value = std::get_if<float>(&defaultValue)) {
        return store.GetFloat(key, *value);
    }
    // The result carries its type, so comparing it with an entry's value checks both.
    return store.GetString(key, std::get<std::string>(defaultValue));
}
