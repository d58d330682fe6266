#pragma once
// The profile on disk: one SQLite file in WAL mode, read once into the mirror at open, and every
// write committed before the call returns, so a process killed at any moment keeps every write
// that had returned. The file is locked for the store's life: one process owns a profile.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MirroredPreferenceStore.h"
#include "platform/prefs/SqliteCalls.h"

namespace engine {

class SqlitePreferenceStore final : public MirroredPreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // null when the profile could not be opened
        std::string error;                             // why not, in one line
    };

    // Opens the profile at `path`, creating it and its folder when missing. A damaged file is
    // moved aside (logged) and a fresh profile takes its place; a profile another process holds,
    // one the disk fails to read, a read-only one and anything else in the way are left
    // untouched and reported. A path is always a file name, never an SQLite URI. Never throws.
    static OpenResult Open(const std::filesystem::path& path);

    // Copies the log's pages back into the file and empties the log.
    void Checkpoint() override;

protected:
    bool Persist(const std::string& key, const PreferenceValue& value) override;
    bool PersistBatch(const PreferenceMapEntries& entries) override;

private:
    SqlitePreferenceStore(std::filesystem::path path, SqliteConnection connection, SqliteStatement upsert,
                          PreferenceMap entries);
    int Upsert(const std::string& key, const PreferenceValue& value);

    std::filesystem::path path_;
    SqliteConnection connection_;  // declared before the statement, so it closes after it
    SqliteStatement upsert_;
};

}  // namespace engine
