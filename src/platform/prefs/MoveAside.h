#pragma once
// Moving a damaged database file out of the way without losing it or any of its companions.

#include <filesystem>
#include <system_error>

namespace engine {

// Moves `file` and its journal companions (-wal, -shm, -journal) to the first name of
// "<file>.damaged", "<file>.damaged.1", ... that no earlier copy uses, and returns the new name
// of `file`. Every member is first linked under its new name and only then removed from the old
// one, companions before the file, so a process killed at any moment leaves a complete set under
// one of the two names. Where the file system refuses hard links, the members are renamed,
// companions first, under a marker "<new name>.moving" that lasts as long as the move. On
// failure sets `error` and returns an empty path.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

// Completes a move of `file` that a kill interrupted, recognised by members that are linked
// under both names: once the new name holds the whole set the old links go, otherwise the
// partial copy goes and the file stays to be checked again. A move by renaming, recognised by
// its marker, is carried to its end. Returns whether there was one.
bool FinishInterruptedMoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
