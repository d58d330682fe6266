#pragma once
// Where the player's profile lives when no --profile is given, and the analytics file beside it.

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "platform/prefs/PreferenceStore.h"

// $XDG_DATA_HOME/fps/profile.db when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/fps/profile.db; nothing when neither is set. Takes the variables' values
// (null when unset).
std::optional<std::filesystem::path> DefaultProfilePath(const char* xdgDataHome, const char* home);

// The analytics events file beside the profile at `profile` (profile.db -> profile.analytics.jsonl);
// nothing for the in-memory profile ":memory:", which leaves no file behind.
std::optional<std::filesystem::path> AnalyticsFileBeside(const std::filesystem::path& profile);

// The profile a run plays on: a profile never written to disk for ":memory:", else the file;
// null, with the reason written to `err`, when the file cannot be opened.
std::unique_ptr<engine::PreferenceStore> OpenRunProfile(const std::filesystem::path& profile, std::ostream& err);
