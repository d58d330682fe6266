#include "app/ProfileLocation.h"

namespace fs = std::filesystem;

std::optional<fs::path> DefaultProfilePath(const char* xdgDataHome, const char* home) {
    // The XDG base directory rules ignore an empty or relative XDG_DATA_HOME.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "fps" / "profile.db";
    }
    if (home && *home) {
        return fs::path(home) / ".local" / "share" / "fps" / "profile.db";
    }
    return std::nullopt;
}

std::optional<fs::path> AnalyticsFileBeside(const fs::path& profile) {
    if (profile == ":memory:") return std::nullopt;
    fs::path file = profile;
    file.replace_extension(".analytics.jsonl");
    return file;
}
