#include "platform/prefs/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/log/Debug.h"
#include "platform/prefs/MoveAside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Schema version 1. Each row holds one key; the CHECK keeps the value's storage class in step
// with its type, so a row that loads is always a valid entry.
constexpr int kSchemaVersion = 1;
constexpr std::string_view kCreateTable =
    "CREATE TABLE preferences ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value CHECK ((type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (type = 'float' AND typeof(value) IN ('real', 'null')) "
    "OR (type = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";
constexpr std::string_view kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// A failing SQLite call, with its result code and message.
struct SqliteError {
    int code;
    std::string message;
};

// A readable database whose content is not a profile of ours.
struct NotAProfile {
    std::string reason;
};

enum class FailureKind { InUse, Damaged, Other };

struct OpenFailure {
    FailureKind kind;
    std::string detail;
};

struct Connected {
    SqliteConnection connection;
    SqliteStatement upsert;
    PreferenceMap entries;
};

// Busy or locked means another process holds the file: never damage, never touch it.
FailureKind Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return FailureKind::InUse;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return FailureKind::Damaged;
        default:
            return FailureKind::Other;
    }
}

[[noreturn]] void ThrowLast(sqlite3* db, int code) { throw SqliteError{code, sqlite3_errmsg(db)}; }

void Exec(sqlite3* db, std::string_view sql) {
    const std::string statement(sql);
    const int code = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        ThrowLast(db, code);
    }
}

SqliteStatement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    SqliteStatement statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) {
        ThrowLast(db, code);
    }
    return statement;
}

// Steps to the next row; false once the statement is done.
bool NextRow(sqlite3* db, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ThrowLast(db, code);
    }
    return code == SQLITE_ROW;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The first column of the first row, as text ("" when there is none).
std::string QueryText(sqlite3* db, std::string_view sql) {
    const SqliteStatement statement = Prepare(db, sql);
    return NextRow(db, statement.get()) ? ColumnText(statement.get(), 0) : std::string();
}

SqliteConnection OpenConnection(const fs::path& path) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw, &sqlite3_close_v2);
    if (code != SQLITE_OK) {
        ThrowLast(raw, code);
    }
    sqlite3_extended_result_codes(raw, 1);
    // A file that may yet turn out damaged is moved aside exactly as found: closing must not
    // checkpoint its WAL into it. Switched back on once the file is known to be a profile.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return connection;
}

// Checks an existing file is a profile of ours; true when it is empty and needs the schema.
bool CheckSchema(sqlite3* db) {
    const std::string check = QueryText(db, "PRAGMA quick_check");
    if (check != "ok") {
        throw NotAProfile{"quick_check: " + check};
    }
    const std::string version = QueryText(db, "PRAGMA user_version");
    const SqliteStatement objects = Prepare(db, "SELECT type, name, sql FROM sqlite_master");
    int count = 0;
    bool ours = false;
    while (NextRow(db, objects.get())) {
        ++count;
        ours = ColumnText(objects.get(), 0) == "table" && ColumnText(objects.get(), 1) == "preferences" &&
               ColumnText(objects.get(), 2) == kCreateTable;
    }
    if (version == "0" && count == 0) {
        return true;
    }
    if (version != std::to_string(kSchemaVersion) || count != 1 || !ours) {
        throw NotAProfile{fmt::format("schema version {} with {} objects is not a profile", version, count)};
    }
    return false;
}

// Takes the file for this process and checks it. The exclusive locking mode is set before the
// first access, so WAL runs without shared memory and the lock taken by BEGIN IMMEDIATE is kept
// until the connection closes: a second process gets SQLITE_BUSY at once (no busy timeout).
bool LockAndCheck(sqlite3* db) {
    Exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE");
    const bool fresh = CheckSchema(db);
    Exec(db, "COMMIT");
    return fresh;
}

// WAL with synchronous=NORMAL: a commit has been written to the WAL file, in the kernel's hands,
// before the write call returns, so killing the process loses nothing that returned. Only a
// power cut may roll back the last commits (never corrupting the file); FULL would close that
// gap at the price of an fsync per write on the main thread, which stalls a frame on phone flash.
void UseWal(sqlite3* db) {
    const std::string mode = QueryText(db, "PRAGMA journal_mode = WAL");
    if (mode != "wal") {
        throw SqliteError{SQLITE_ERROR, "the journal stays in " + mode + " mode instead of WAL"};
    }
    Exec(db, "PRAGMA synchronous = NORMAL");
}

void CreateSchema(sqlite3* db) {
    Exec(db, fmt::format("BEGIN; {}; PRAGMA user_version = {}; COMMIT", kCreateTable, kSchemaVersion));
}

std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        return static_cast<float>(sqlite3_column_double(row, 2));
    } else if (type == "float" && storage == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return ColumnText(row, 2);
    }
    return std::nullopt;
}

PreferenceMap LoadEntries(sqlite3* db) {
    const SqliteStatement rows = Prepare(db, "SELECT key, type, value FROM preferences");
    PreferenceMap entries;
    while (NextRow(db, rows.get())) {
        std::optional<PreferenceValue> value = DecodeValue(rows.get());
        if (!value) {
            throw NotAProfile{"the value of \"" + ColumnText(rows.get(), 0) + "\" does not match its type"};
        }
        entries.emplace(ColumnText(rows.get(), 0), std::move(*value));
    }
    return entries;
}

Connected Connect(const fs::path& path) {
    SqliteConnection connection = OpenConnection(path);
    sqlite3* db = connection.get();
    const bool fresh = LockAndCheck(db);
    UseWal(db);
    if (fresh) {
        CreateSchema(db);
    }
    PreferenceMap entries = LoadEntries(db);
    SqliteStatement upsert = Prepare(db, kUpsert);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(connection), std::move(upsert), std::move(entries)};
}

std::variant<Connected, OpenFailure> TryConnect(const fs::path& path) {
    try {
        return Connect(path);
    } catch (const SqliteError& error) {
        return OpenFailure{Classify(error.code), error.message};
    } catch (const NotAProfile& error) {
        return OpenFailure{FailureKind::Damaged, error.reason};
    }
}

std::string Describe(const fs::path& path, const OpenFailure& failure) {
    switch (failure.kind) {
        case FailureKind::InUse:
            return fmt::format("profile {} is in use by another process", path.string());
        case FailureKind::Damaged:
            return fmt::format("profile {} is damaged ({})", path.string(), failure.detail);
        case FailureKind::Other:
            break;
    }
    return fmt::format("cannot open profile {}: {}", path.string(), failure.detail);
}

bool IsDamaged(const std::variant<Connected, OpenFailure>& attempt) {
    const auto* failure = std::get_if<OpenFailure>(&attempt);
    return failure && failure->kind == FailureKind::Damaged;
}

// Moves a damaged profile aside and logs both names; returns the error when it cannot.
std::optional<std::string> MoveDamagedAside(const fs::path& path, const OpenFailure& failure) {
    std::error_code error;
    const fs::path moved = MoveAside(path, error);
    if (error) {
        return Describe(path, failure) + " and could not be moved aside: " + error.message();
    }
    Debug::LogError("profile {} is damaged ({}): moved it aside to {} and started a fresh profile", path.string(),
                    failure.detail, moved.string());
    return std::nullopt;
}

std::optional<std::string> MakeFolder(const fs::path& path) {
    if (!path.has_parent_path()) {
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return fmt::format("cannot create the folder of profile {}: {}", path.string(), error.message());
    }
    return std::nullopt;
}

int BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, index, *number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, *number);
    }
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Binds key, type and value; the first failing result code, or SQLITE_OK.
int BindEntry(sqlite3_stmt* statement, const std::string& key, const PreferenceValue& value) {
    const std::string_view type = PreferenceTypeName(value);
    int code = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (code == SQLITE_OK) {
        code = sqlite3_bind_text(statement, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    }
    return code == SQLITE_OK ? BindValue(statement, 3, value) : code;
}

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const fs::path& path) {
    if (auto error = MakeFolder(path)) {
        return {nullptr, *error};
    }
    auto attempt = TryConnect(path);
    if (IsDamaged(attempt)) {
        if (auto error = MoveDamagedAside(path, std::get<OpenFailure>(attempt))) {
            return {nullptr, *error};
        }
        attempt = TryConnect(path);
    }
    if (const auto* failure = std::get_if<OpenFailure>(&attempt)) {
        return {nullptr, Describe(path, *failure)};
    }
    auto& connected = std::get<Connected>(attempt);
    return {std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(
                path, std::move(connected.connection), std::move(connected.upsert), std::move(connected.entries))),
            {}};
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, SqliteConnection connection, SqliteStatement upsert,
                                             PreferenceMap entries)
    : MirroredPreferenceStore(std::move(entries)),
      path_(std::move(path)),
      connection_(std::move(connection)),
      upsert_(std::move(upsert)) {}

// One autocommit upsert per write: committed before this returns. A failure (disk full, I/O
// error) is logged; the mirror already holds the value, so the run goes on consistently.
bool SqlitePreferenceStore::Persist(const std::string& key, const PreferenceValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    int code = BindEntry(statement, key, value);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
    }
    if (code != SQLITE_DONE) {
        Debug::LogError("could not save preference \"{}\" to {}: {}", key, path_.string(),
                        sqlite3_errmsg(connection_.get()));
    }
    // Clearing the bindings keeps a later failed bind from writing this entry's value again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

}  // namespace engine
