#pragma once
// Where the player's profile lives when no --profile is given.

#include <filesystem>
#include <optional>

// $XDG_DATA_HOME/fps/profile.db when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/fps/profile.db; nothing when neither is set. Takes the variables' values
// (null when unset).
std::optional<std::filesystem::path> DefaultProfilePath(const char* xdgDataHome, const char* home);
