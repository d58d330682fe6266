#pragma once
// The part every backend shares: reads are served from a sorted in-memory mirror, and each
// write updates the mirror and then hands the entry to the backend's Persist hook; inside a
// batch the entries are held back and handed over together when the batch ends.

#include <functional>
#include <map>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceMapEntries = std::vector<const PreferenceMap::value_type*>;

class MirroredPreferenceStore : public PreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const final;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const final;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const final;
    void SetInt(std::string_view key, int value) final;
    void SetFloat(std::string_view key, float value) final;
    void SetString(std::string_view key, std::string_view value) final;
    bool HasKey(std::string_view key) const final;
    std::vector<PreferenceEntry> Entries() const final;
    bool LastWriteSaved() const final { return lastWriteSaved_; }
    std::uint64_t changeMark() const final { return changeMark_; }
    int writeCount() const final { return writeCount_; }
    int failedWriteCount() const final { return failedWriteCount_; }
    void BeginBatch() final { ++batchDepth_; }
    void EndBatch() final;

protected:
    explicit MirroredPreferenceStore(PreferenceMap initial = {});

    // Called after the mirror holds the new value; returns whether the value was saved. Must not
    // throw; failures are the backend's to log, and the mirror keeps the value either way so the
    // run stays consistent.
    virtual bool Persist(const std::string& key, const PreferenceValue& value) = 0;
    // The same for a batch's entries (each key once, in the order first written): all of them
    // are saved, or none.
    virtual bool PersistBatch(const PreferenceMapEntries& entries) = 0;

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Write(std::string_view key, PreferenceValue value);
    void Hold(const PreferenceMap::value_type& entry);
    void Count(bool saved, int writes);

    // Marks are drawn from one sequence for all stores, so no two states of any stores share one.
    static std::uint64_t NextChangeMark();

    PreferenceMap mirror_;
    PreferenceMapEntries held_;  // the open batch's entries
    int batchDepth_ = 0;
    int writeCount_ = 0;
    int failedWriteCount_ = 0;
    bool lastWriteSaved_ = true;
    std::uint64_t changeMark_ = NextChangeMark();
};

}  // namespace engine
