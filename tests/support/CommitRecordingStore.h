#pragma once
// A memory store that records what each save to storage holds: one key for a write on its own,
// every key of a batch together, so a test sees which writes reach the disk as one.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/MirroredPreferenceStore.h"
#include "platform/prefs/Prefs.h"

namespace test {

class CommitRecordingStore final : public engine::MirroredPreferenceStore {
public:
    // Installs a fresh one as the game's store.
    static CommitRecordingStore& Install() {
        auto store = std::make_unique<CommitRecordingStore>();
        CommitRecordingStore& installed = *store;
        engine::UsePreferenceStore(std::move(store));
        return installed;
    }

    // The keys of the last save that held `key`, in the order they were first written.
    std::vector<std::string> CommitOf(std::string_view key) const {
        for (auto commit = commits_.rbegin(); commit != commits_.rend(); ++commit) {
            if (std::find(commit->begin(), commit->end(), key) != commit->end()) return *commit;
        }
        return {};
    }

    void Checkpoint() override {}

    std::set<std::string> KeysSavedWith(std::string_view key) const {
        const std::vector<std::string> commit = CommitOf(key);
        return {commit.begin(), commit.end()};
    }

protected:
    bool Persist(const std::string& key, const engine::PreferenceValue&) override {
        commits_.push_back({key});
        return true;
    }
    bool PersistBatch(const engine::PreferenceMapEntries& entries) override {
        std::vector<std::string>& commit = commits_.emplace_back();
        for (const auto* entry : entries) commit.push_back(entry->first);
        return true;
    }

private:
    std::vector<std::vector<std::string>> commits_;
};

}  // namespace test
