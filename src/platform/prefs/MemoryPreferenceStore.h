#pragma once
// A store that lives only as long as the process: the default of Prefs() and of tests.

#include "platform/prefs/MirroredPreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public MirroredPreferenceStore {
public:
    MemoryPreferenceStore() = default;
    void Checkpoint() override {}  // it keeps no log

protected:
    bool Persist(const std::string&, const PreferenceValue&) override { return true; }
    bool PersistBatch(const PreferenceMapEntries&) override { return true; }
};

}  // namespace engine
