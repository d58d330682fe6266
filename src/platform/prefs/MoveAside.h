#pragma once
// Moving a damaged database file out of the way without losing it.

#include <filesystem>
#include <system_error>

namespace engine {

// Renames `file` and its journal companions (-wal, -shm, -journal) to the first name of
// "<file>.damaged", "<file>.damaged.1", ... that no earlier copy uses, and returns the new name
// of `file`. On failure sets `error` and returns an empty path.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
