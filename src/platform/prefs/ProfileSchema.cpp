#include "platform/prefs/ProfileSchema.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/prefs/SqliteCalls.h"

namespace engine {

namespace {

// Each row holds one key; the CHECK keeps the value's storage class in step with its type, so a
// row that loads is always a valid entry. Version 1 wrote the checks with IN lists, which make
// SQLite build temporary lookup tables on every write; version 2 states the same checks with
// comparisons only. The table's text is compared as stored, so neither ever changes.
constexpr std::string_view kTableVersion1 =
    "CREATE TABLE preferences ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value CHECK ((type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (type = 'float' AND typeof(value) IN ('real', 'null')) "
    "OR (type = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";
constexpr std::string_view kTableVersion2 =
    "CREATE TABLE preferences ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'), "
    "value CHECK ((type = 'int' AND typeof(value) = 'integer' AND value >= -2147483648 AND value <= 2147483647) "
    "OR (type = 'float' AND (typeof(value) = 'real' OR typeof(value) = 'null')) "
    "OR (type = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";
constexpr std::array<std::string_view, kProfileSchemaVersion + 1> kTables{"", kTableVersion1, kTableVersion2};

}  // namespace

int CheckProfileSchema(sqlite3* db) {
    const std::string check = QueryText(db, "PRAGMA quick_check");
    if (check != "ok") {
        throw NotAProfile{"quick_check: " + check};
    }
    const std::string stored = QueryText(db, "PRAGMA user_version");
    int version = -1;
    for (int known = 0; known <= kProfileSchemaVersion; ++known) {
        version = stored == std::to_string(known) ? known : version;
    }
    const SqliteStatement objects = Prepare(db, "SELECT type, name, sql FROM sqlite_master");
    int count = 0;
    bool ours = false;
    while (NextRow(db, objects.get())) {
        ++count;
        ours = version > 0 && ColumnText(objects.get(), 0) == "table" &&
               ColumnText(objects.get(), 1) == "preferences" &&
               ColumnText(objects.get(), 2) == kTables[static_cast<std::size_t>(version)];
    }
    if ((version == 0 && count == 0) || (version > 0 && count == 1 && ours)) {
        return version;
    }
    throw NotAProfile{fmt::format("schema version {} with {} objects is not a profile", stored, count)};
}

void CreateProfileSchema(sqlite3* db) {
    Exec(db, fmt::format("BEGIN; {}; PRAGMA user_version = {}; COMMIT", kTableVersion2, kProfileSchemaVersion));
}

// Only the table's checks differ between the versions, and the rows satisfy both, so the stored
// text is replaced in place, as SQLite documents for a change that leaves the file's format
// alone. A failure rolls back when the connection closes.
void UpdateProfileSchema(sqlite3* db, int version) {
    if (version >= kProfileSchemaVersion) {
        return;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    Exec(db, "BEGIN IMMEDIATE");
    const std::string schemaCookie = QueryText(db, "PRAGMA schema_version");
    Exec(db, "PRAGMA writable_schema = ON");
    const SqliteStatement update =
        Prepare(db, "UPDATE sqlite_master SET sql = ?1 WHERE type = 'table' AND name = 'preferences'");
    sqlite3_bind_text(update.get(), 1, kTableVersion2.data(), static_cast<int>(kTableVersion2.size()), SQLITE_STATIC);
    NextRow(db, update.get());
    Exec(db, fmt::format("PRAGMA schema_version = {}; PRAGMA writable_schema = OFF; PRAGMA user_version = {}; COMMIT",
                         std::stoll(schemaCookie) + 1, kProfileSchemaVersion));
}

}  // namespace engine
