/*
 * Serves reads from the map and sends each write through Write, which updates the map first and
 * then either persists the entry or holds it for the open batch. EndBatch passes the held entries
 * on together, and Count records the outcome of both paths.
 */
#include "platform/prefs/MirroredPreferenceStore.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/log/Debug.h"

namespace engine {

MirroredPreferenceStore::MirroredPreferenceStore(PreferenceMap initial) : mirror_(std::move(initial)) {}

// Returns a pointer into the mirror, or null for a missing key or another type; an int is not
// converted for a float read.
template <typename T>
const T* MirroredPreferenceStore::Find(std::string_view key) const {
    const auto found = mirror_.find(key);
    if (found == mirror_.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return value;
    }
    Debug::LogWarning("preference \"{}\" holds a {} but was read as {}: using the read's default", key,
                      PreferenceTypeName(found->second), PreferenceTypeName<T>());
    return nullptr;
}

int MirroredPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float MirroredPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MirroredPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MirroredPreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }

void MirroredPreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }

void MirroredPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool MirroredPreferenceStore::HasKey(std::string_view key) const { return mirror_.find(key) != mirror_.end(); }

std::vector<PreferenceEntry> MirroredPreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(mirror_.size());
    for (const auto& [key, value] : mirror_) {
        entries.push_back({key, value});
    }
    return entries;
}

void MirroredPreferenceStore::Write(std::string_view key, PreferenceValue value) {
    auto found = mirror_.find(key);
    if (found == mirror_.end()) {
        found = mirror_.emplace(std::string(key), std::move(value)).first;
    } else {
        found->second = std::move(value);
    }
    changeMark_ = NextChangeMark();  // the mirror changed, saved yet or not
    if (batchDepth_ > 0) {
        Hold(*found);
        return;
    }
    Count(Persist(found->first, found->second), 1);
}

// Holds addresses, which stay valid because map nodes don't move and nothing here erases them. A
// key written twice keeps its first place, and the batch saves its latest value.
void MirroredPreferenceStore::Hold(const PreferenceMap::value_type& entry) {
    if (std::find(held_.begin(), held_.end(), &entry) == held_.end()) {
        held_.push_back(&entry);
    }
}

void MirroredPreferenceStore::EndBatch() {
    // The order of these tests matters: an unmatched end leaves the depth at 0, an inner end only
    // lowers it, and an outermost end with nothing held skips the backend.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || held_.empty()) {
        return;
    }
    const bool saved = PersistBatch(held_);
    // Counts distinct keys, not calls: two writes to one key in a batch add 1.
    Count(saved, static_cast<int>(held_.size()));
    held_.clear();
}

// Counters saturate: a very long run must not wrap them.
void MirroredPreferenceStore::Count(bool saved, int writes) {
    const auto add = [writes](int& counter) {
        // Lowering the counter before adding avoids overflow: at the maximum with 1 write, it
        // becomes max - 1, then max again.
        counter = std::min(counter, std::numeric_limits<int>::max() - writes) + writes;
    };
    add(writeCount_);
    if (!saved) {
        add(failedWriteCount_);
    }
    lastWriteSaved_ = saved;
}

std::uint64_t MirroredPreferenceStore::NextChangeMark() {
    // Starts at 0 and increments before returning, so the first mark is 1.
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace engine
