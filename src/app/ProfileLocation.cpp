/*
 * Resolves where the profile and its analytics file live and opens the profile as a preference
 * store, with ":memory:" as the one path that never touches the disk.
 */
#include "app/ProfileLocation.h"

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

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
    // Only the last extension is replaced, so "a.b.db" gives "a.b.analytics.jsonl".
    return file;
}

std::unique_ptr<engine::PreferenceStore> OpenRunProfile(const fs::path& profile, std::ostream& err) {
    if (profile == ":memory:") return std::make_unique<engine::MemoryPreferenceStore>();
    auto opened = engine::SqlitePreferenceStore::Open(profile);
    if (!opened.store) err << "fps: cannot open the profile: " << opened.error << '\n';
    // The store is a member of a local, so it needs an explicit move; after a failure this hands
    // back null.
    return std::move(opened.store);
}
