/*
 * Wraps SQLite calls so that a failing result code becomes a thrown SqliteError. QueryText chains
 * the others: Prepare, one NextRow, then ColumnText, with the statement finalized on every way
 * out.
 */
#include "platform/prefs/SqliteCalls.h"

#include <sqlite3.h>

#include <cstring>

namespace engine {

std::string ErrorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    // The low byte is the primary code, so extended codes match too: 778 & 0xff is 10,
    // SQLITE_IOERR.
    const int code = sqlite3_errcode(db) & 0xff;
    const int systemError = sqlite3_system_errno(db);
    if ((code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN) && systemError != 0) {
        text += std::string(" (") + std::strerror(systemError) + ")";
    }
    return text;
}

void ThrowLast(sqlite3* db, int code) { throw SqliteError{code, ErrorText(db)}; }

void Exec(sqlite3* db, std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view doesn't promise.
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
    // Owned before the check, so the throw can't leak it; finalizing null does nothing.
    SqliteStatement statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) {
        ThrowLast(db, code);
    }
    return statement;
}

bool NextRow(sqlite3* db, sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ThrowLast(db, code);
    }
    return code == SQLITE_ROW;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count keeps text with embedded zeros whole; a NULL column becomes an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::string QueryText(sqlite3* db, std::string_view sql) {
    const SqliteStatement statement = Prepare(db, sql);
    return NextRow(db, statement.get()) ? ColumnText(statement.get(), 0) : std::string();
}

}  // namespace engine
