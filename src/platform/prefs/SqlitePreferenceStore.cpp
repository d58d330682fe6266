#include "platform/prefs/SqlitePreferenceStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "platform/log/Debug.h"
#include "platform/prefs/MoveAside.h"
#include "platform/prefs/ProfileSchema.h"
#include "platform/prefs/SqliteFileLayer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// The files SQLite keeps beside a profile; anything but a plain file under one of these names
// is in the way.
constexpr std::array<std::string_view, 4> kFileSuffixes{"", "-wal", "-shm", "-journal"};

enum class FailureKind { InUse, Damaged, Unreadable, ReadOnly, Other };

struct OpenFailure {
    FailureKind kind;
    std::string detail;
};

struct Connected {
    SqliteConnection connection;
    SqliteStatement upsert;
    PreferenceMap entries;
};

struct StoredProfile {
    int version;
    PreferenceMap entries;
};

// A log or error line stays one line whatever a file's text or a path holds.
std::string OneLine(std::string text) {
    for (char& c : text) {
        c = static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    }
    return text;
}

// The integrity check may list a hundred faults; the first few tell what happened.
std::string Shortened(std::string text) {
    constexpr std::size_t kLongest = 240;
    if (text.size() > kLongest) {
        text.resize(kLongest);
        text += "...";
    }
    return text;
}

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

// Whether this process may write the profile's folder and the file, if there is one.
bool Writable(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ignored;
    return access(folder.c_str(), W_OK) == 0 && (!fs::exists(path, ignored) || access(path.c_str(), W_OK) == 0);
}

// Our statements are fixed, so a plain error while reading comes from what the file holds: a
// header this SQLite cannot read ("unsupported file format") or a damaged stored schema
// ("unknown function"). A damaged header also makes a file read-only that the system lets us
// write.
bool FromContent(int code, const fs::path& path) {
    return (code & 0xff) == SQLITE_ERROR || (code == SQLITE_READONLY && Writable(path));
}

// SQLite takes a name starting with "file:" for a URI; "./" keeps it a plain relative name.
std::string SqliteName(const fs::path& path) {
    const std::string name = path.string();
    return path.is_relative() && name.starts_with("file:") ? "./" + name : name;
}

SqliteConnection OpenConnection(const fs::path& path) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(SqliteName(path).c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     SqliteFileLayer::Name());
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

// The connection's own handle on the profile file (opened, not yet read).
sqlite3_file* ProfileFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return file;
}

void Check(int code) {
    if (code != SQLITE_OK) {
        throw SqliteError{code, sqlite3_errstr(code)};
    }
}

// Takes the file for this process before anything reads or changes it: SQLite's own exclusive
// lock, taken on the connection's handle as its pager would take it (shared, then exclusive).
// The pager finds it held and, in the exclusive locking mode set next, keeps it until the
// connection closes. An owner's exclusive lock refuses the shared one at once (SQLITE_BUSY).
// Two processes starting together may both get the shared lock and so neither the exclusive
// one: each lets go and tries again a moment later, until one of them holds the file and the
// other is refused.
void TakeLock(sqlite3* db) {
    constexpr int kAttempts = 20;
    sqlite3_file* file = ProfileFile(db);
    for (int attempt = 1;; ++attempt) {
        Check(file->pMethods->xLock(file, SQLITE_LOCK_SHARED));
        const int code = file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE);
        if (code == SQLITE_OK) {
            return;
        }
        file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
        if (code != SQLITE_BUSY || attempt == kAttempts) {
            Check(code);
        }
        // Apart by the process id, so two contenders do not keep meeting.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + getpid() % 1000));
    }
}

// The size of a file by its name, 0 when it is missing. (SQLite's own size of a database file
// reads a file of one byte as empty; reading by name opens no second descriptor, whose closing
// would drop this process's locks on the file.)
std::uintmax_t SizeOf(const fs::path& path) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    return missing ? 0 : size;
}

// A first start killed before SQLite wrote its header leaves a file of no or one byte: with no
// log beside it, it holds no profile, and a fresh one starts in its place (said in one line when
// the file was there before this opening). Beside a log it is damage, not a first start: SQLite
// would take it for an empty profile and delete the log, which may hold every write. Runs under
// the lock, so a file another process is creating is never touched.
void StartAfreshIfEmpty(sqlite3* db, const fs::path& path, bool existed) {
    const std::uintmax_t size = SizeOf(path);
    if (size > 1) {
        return;
    }
    fs::path log = path;
    log += "-wal";
    if (const std::uintmax_t logSize = SizeOf(log); logSize > 0) {
        throw NotAProfile{fmt::format("holds {} byte(s) beside a write-ahead log of {} bytes", size, logSize)};
    }
    if (size == 1) {
        sqlite3_file* file = ProfileFile(db);
        Check(file->pMethods->xTruncate(file, 0));
    }
    if (existed) {
        Debug::LogWarning("{}", OneLine(fmt::format("profile {} holds {} byte(s) and no profile yet (a first start "
                                                    "was stopped early): starting a fresh profile",
                                                    path.string(), size)));
    }
}

// Checks the locked file and reads it. The exclusive locking mode is set before the first
// access, so WAL runs without shared memory.
StoredProfile Read(sqlite3* db, const fs::path& path) {
    try {
        Exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE");
        const int version = CheckProfileSchema(db);
        PreferenceMap entries = version > 0 ? LoadEntries(db) : PreferenceMap();
        Exec(db, "COMMIT");
        return {version, std::move(entries)};
    } catch (const SqliteError& error) {
        if (FromContent(error.code, path)) {
            throw NotAProfile{error.message};
        }
        throw;
    }
}

// WAL with synchronous=NORMAL: a commit has been written to the WAL file, in the kernel's hands,
// before the write call returns, so killing the process loses nothing that returned. Only a
// power cut may roll back the last commits (never corrupting the file); FULL would close that
// gap at the price of an fsync per write on the main thread, which stalls a frame on phone flash.
// The log is bounded: the game empties it at every scene load (Checkpoint), where a checkpoint's
// syncs cost nothing anyone sees; a scene that writes more than 128 pages (a long survival run)
// has them copied back as it goes, and the log is cut back to 128 KB when it starts over, where
// SQLite's defaults let it grow to 1000 pages (4 MB) and keep that size on disk.
void UseWal(sqlite3* db) {
    const std::string mode = QueryText(db, "PRAGMA journal_mode = WAL");
    if (mode != "wal") {
        throw SqliteError{SQLITE_ERROR, "the journal stays in " + mode + " mode instead of WAL"};
    }
    Exec(db, "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 128; PRAGMA journal_size_limit = 131072");
}

Connected Connect(const fs::path& path) {
    std::error_code ignored;
    const bool existed = fs::exists(path, ignored);
    SqliteConnection connection = OpenConnection(path);
    sqlite3* db = connection.get();
    TakeLock(db);
    StartAfreshIfEmpty(db, path, existed);
    StoredProfile stored = Read(db, path);
    UseWal(db);
    if (stored.version == 0) {
        CreateProfileSchema(db);
    } else {
        UpdateProfileSchema(db, stored.version);
    }
    SqliteStatement upsert = Prepare(db, kUpsert);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(connection), std::move(upsert), std::move(stored.entries)};
}

// A failure during which the disk reported an I/O error is that error, whatever SQLite made of
// it (a failed read can surface as a malformed file): the file is not moved.
std::variant<Connected, OpenFailure> TryConnect(const fs::path& path) {
    const int ioFailures = SqliteFileLayer::ioFailures();
    OpenFailure failure{FailureKind::Other, {}};
    try {
        return Connect(path);
    } catch (const SqliteError& error) {
        failure = {Classify(error.code), error.message};
    } catch (const NotAProfile& error) {
        failure = {FailureKind::Damaged, Shortened(error.reason)};
    }
    if (failure.kind == FailureKind::InUse) {
        return failure;
    }
    // A file the system does not let us write fails in many ways, none of which is damage.
    if (!Writable(path)) {
        return OpenFailure{FailureKind::ReadOnly, {}};
    }
    if (SqliteFileLayer::ioFailures() != ioFailures) {
        failure = {FailureKind::Unreadable, SqliteFileLayer::lastFailureReason()};
    }
    return failure;
}

std::string Describe(const fs::path& path, const OpenFailure& failure) {
    switch (failure.kind) {
        case FailureKind::InUse:
            return fmt::format("profile {} is in use by another process", path.string());
        case FailureKind::Damaged:
            return OneLine(fmt::format("profile {} is damaged ({})", path.string(), failure.detail));
        case FailureKind::Unreadable:
            return OneLine(
                fmt::format("cannot open profile {}: the disk reported an error ({}); the file was left as "
                            "it is",
                            path.string(), failure.detail));
        case FailureKind::ReadOnly:
            return OneLine(fmt::format(
                "cannot open profile {}: the file or its folder is read-only; it was left as it is", path.string()));
        case FailureKind::Other:
            break;
    }
    return OneLine(fmt::format("cannot open profile {}: {}", path.string(), failure.detail));
}

bool IsDamaged(const std::variant<Connected, OpenFailure>& attempt) {
    const auto* failure = std::get_if<OpenFailure>(&attempt);
    return failure && failure->kind == FailureKind::Damaged;
}

// Moves a damaged profile aside and logs both names in one line; returns the error when it cannot.
std::optional<std::string> MoveDamagedAside(const fs::path& path, const OpenFailure& failure) {
    std::error_code error;
    const fs::path moved = MoveAside(path, error);
    if (error) {
        return Describe(path, failure) + " and could not be moved aside: " + error.message();
    }
    Debug::LogError("{}", OneLine(fmt::format("profile {} is damaged ({}): moved it aside to {} and started a fresh "
                                              "profile",
                                              path.string(), failure.detail, moved.string())));
    return std::nullopt;
}

std::string_view KindOfFile(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a fifo";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        default:
            return "not a plain file";
    }
}

// What stands where the profile's files go and would make SQLite fail or block: a path longer
// than SQLite takes, or a folder, fifo or device under one of the names.
std::optional<std::string> CheckPlace(const fs::path& path) {
    std::error_code ignored;
    const std::size_t length = fs::absolute(path, ignored).native().size();
    const auto longest = static_cast<std::size_t>(sqlite3_vfs_find(SqliteFileLayer::Name())->mxPathname);
    if (length > longest) {
        return OneLine(
            fmt::format("cannot open profile {}: its full path is {} characters long, longer than the {} "
                        "a profile's path may have",
                        path.string(), length, longest));
    }
    for (const auto suffix : kFileSuffixes) {
        fs::path file = path;
        file += suffix;
        const fs::file_status status = fs::status(file, ignored);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            return OneLine(fmt::format("cannot open profile {}: {} is {}, not a file; it was left as it is",
                                       path.string(), file.string(), KindOfFile(status.type())));
        }
    }
    return std::nullopt;
}

std::optional<std::string> MakeFolder(const fs::path& path) {
    if (!path.has_parent_path()) {
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return OneLine(fmt::format("cannot create the folder of profile {}: {}", path.string(), error.message()));
    }
    return std::nullopt;
}

// A move aside that a kill interrupted is finished before anything reads the file.
std::optional<std::string> FinishMoveAside(const fs::path& path) {
    std::error_code error;
    if (!FinishInterruptedMoveAside(path, error)) {
        return std::nullopt;
    }
    if (error) {
        return OneLine(fmt::format("cannot finish moving aside the damaged copy of profile {}: {}", path.string(),
                                   error.message()));
    }
    Debug::LogWarning("{}", OneLine(fmt::format("profile {}: finished moving aside a damaged copy that an earlier "
                                                "run was stopped in the middle of",
                                                path.string())));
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

// SQLite's message, with the disk's reason when the file layer saw the disk fail meanwhile (SQLite
// keeps no reason for a failure while it commits).
std::string FailureText(sqlite3* db, int ioFailuresBefore) {
    if (SqliteFileLayer::ioFailures() == ioFailuresBefore) {
        return ErrorText(db);
    }
    return fmt::format("{} ({})", sqlite3_errmsg(db), SqliteFileLayer::lastFailureReason());
}

bool Run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(const fs::path& path) {
    for (const auto& step : {CheckPlace, MakeFolder, FinishMoveAside}) {
        if (auto error = step(path)) {
            return {nullptr, *error};
        }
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

// One upsert: SQLITE_DONE, or the failing result code.
int SqlitePreferenceStore::Upsert(const std::string& key, const PreferenceValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    int code = BindEntry(statement, key, value);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
    }
    // Clearing the bindings keeps a later failed bind from writing this entry's value again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

// One autocommit upsert per write: committed before this returns. A failure (disk full, I/O
// error) is logged; the mirror already holds the value, so the run goes on consistently.
bool SqlitePreferenceStore::Persist(const std::string& key, const PreferenceValue& value) {
    const int ioFailures = SqliteFileLayer::ioFailures();
    if (Upsert(key, value) == SQLITE_DONE) {
        return true;
    }
    Debug::LogError("{}", OneLine(fmt::format("could not save preference \"{}\" to {}: {}", key, path_.string(),
                                              FailureText(connection_.get(), ioFailures))));
    return false;
}

// Every logged page is already durable in the log, so a checkpoint that fails loses nothing: it
// is logged and the log waits for the next one.
void SqlitePreferenceStore::Checkpoint() {
    const int ioFailures = SqliteFileLayer::ioFailures();
    if (sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
        SQLITE_OK) {
        return;
    }
    Debug::LogWarning("{}", OneLine(fmt::format("could not fold the profile's log into {}: {}", path_.string(),
                                                FailureText(connection_.get(), ioFailures))));
}

// One transaction for the batch: committed whole, or rolled back whole when any step fails.
bool SqlitePreferenceStore::PersistBatch(const PreferenceMapEntries& entries) {
    sqlite3* db = connection_.get();
    const int ioFailures = SqliteFileLayer::ioFailures();
    bool saved = Run(db, "BEGIN IMMEDIATE");
    for (const auto* entry : entries) {
        saved = saved && Upsert(entry->first, entry->second) == SQLITE_DONE;
    }
    saved = saved && Run(db, "COMMIT");
    if (saved) {
        return true;
    }
    const std::string reason = FailureText(db, ioFailures);
    if (sqlite3_get_autocommit(db) == 0) {
        Run(db, "ROLLBACK");
    }
    Debug::LogError("{}", OneLine(fmt::format("could not save {} preferences together (\"{}\" and the rest) to {}: "
                                              "{}; none of them was saved",
                                              entries.size(), entries.front()->first, path_.string(), reason)));
    return false;
}

}  // namespace engine
