#pragma once
// The few SQLite calls the profile store makes, throwing on failure so each step reads plainly.

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using SqliteConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A failing SQLite call, with its result code and message.
struct SqliteError {
    int code;
    std::string message;
};

// A readable database whose content is not a profile of ours.
struct NotAProfile {
    std::string reason;
};

// SQLite's message for the connection's last failure; for a failure of the disk, the system's
// reason too ("disk I/O error (File too large)").
std::string ErrorText(sqlite3* db);

[[noreturn]] void ThrowLast(sqlite3* db, int code);
void Exec(sqlite3* db, std::string_view sql);
SqliteStatement Prepare(sqlite3* db, std::string_view sql);
// Steps to the next row; false once the statement is done.
bool NextRow(sqlite3* db, sqlite3_stmt* statement);
std::string ColumnText(sqlite3_stmt* statement, int column);
// The first column of the first row, as text ("" when there is none).
std::string QueryText(sqlite3* db, std::string_view sql);

}  // namespace engine
