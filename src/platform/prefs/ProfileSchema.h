#pragma once
// The profile file's schema and its versions (PRAGMA user_version): checking a file holds a
// profile of a known version, creating it in an empty file, and bringing an older one up to date.

struct sqlite3;

namespace engine {

inline constexpr int kProfileSchemaVersion = 2;

// Checks the file's integrity and that it holds a profile of a known version, which it returns
// (0 for an empty file). Throws NotAProfile for anything else.
int CheckProfileSchema(sqlite3* db);

// Creates the current schema in an empty file, or updates a profile of an older `version` to it,
// in one transaction; the stored entries stay as they are.
void CreateProfileSchema(sqlite3* db);
void UpdateProfileSchema(sqlite3* db, int version);

}  // namespace engine
