#pragma once
// The persistent key-value store the game reads and writes its profile through.
// A key holds one type: a write replaces both value and type; a read of a missing key, or of a
// key holding another type, returns the read's default. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceEntry.h"

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // Every entry, sorted by key (byte order), for tools.
    virtual std::vector<PreferenceEntry> Entries() const = 0;
    // A mark that changes with every write, and differs between two stores: a reader that kept
    // values from the store needs to read them again only when the mark moved.
    virtual std::uint64_t changeMark() const = 0;
    // Whether the last write reached the backend's storage (tools report a failed save).
    virtual bool LastWriteSaved() const = 0;
    // Writes handed to the backend so far, and how many of them it could not save.
    virtual int writeCount() const = 0;
    virtual int failedWriteCount() const = 0;

    // Writes between BeginBatch and the matching EndBatch reach storage together, in one
    // transaction that is saved or lost whole; batches nest, and the outermost end saves. Reads
    // see the new values at once. Use PreferenceBatch rather than calling these directly.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;

    // Folds what the backend has logged since the last time into its storage, where it keeps
    // such a log: disk work the game does where it waits anyway (a scene load), so that writes
    // during play do not pay for it.
    virtual void Checkpoint() = 0;
};

}  // namespace engine
