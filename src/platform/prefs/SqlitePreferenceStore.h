#pragma once
// The profile on disk: one SQLite file in WAL mode, read once into the mirror at open, and every
// write committed before the call returns, so a process killed at any moment keeps every write
// that had returned. The file is locked for the store's life: one process owns a profile.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MirroredPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using SqliteConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

class SqlitePreferenceStore final : public MirroredPreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<SqlitePreferenceStore> store;  // null when the profile could not be opened
        std::string error;                             // why not, in one line
    };

    // Opens the profile at `path`, creating it and its folder when missing. A damaged file is
    // moved aside (logged) and a fresh profile takes its place; a profile another process holds
    // is left untouched and reported. Never throws.
    static OpenResult Open(const std::filesystem::path& path);

protected:
    bool Persist(const std::string& key, const PreferenceValue& value) override;

private:
    SqlitePreferenceStore(std::filesystem::path path, SqliteConnection connection, SqliteStatement upsert,
                          PreferenceMap entries);

    std::filesystem::path path_;
    SqliteConnection connection_;  // declared before the statement, so it closes after it
    SqliteStatement upsert_;
};

}  // namespace engine
