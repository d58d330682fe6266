#include "platform/prefs/MoveAside.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

namespace {

// SQLite keeps a database's state in these files beside it; they travel together.
constexpr std::array<std::string_view, 4> kCompanionSuffixes{"", "-wal", "-shm", "-journal"};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

bool AnyExists(const fs::path& base) {
    for (const auto suffix : kCompanionSuffixes) {
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(WithSuffix(base, suffix), ignored))) {
            return true;
        }
    }
    return false;
}

fs::path FreeDamagedName(const fs::path& file) {
    const fs::path first = WithSuffix(file, ".damaged");
    fs::path candidate = first;
    for (int copy = 1; AnyExists(candidate); ++copy) {
        candidate = first;
        candidate += '.';
        candidate += std::to_string(copy);
    }
    return candidate;
}

}  // namespace

fs::path MoveAside(const fs::path& file, std::error_code& error) {
    fs::path target = FreeDamagedName(file);
    for (const auto suffix : kCompanionSuffixes) {
        const fs::path source = WithSuffix(file, suffix);
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(source, ignored))) {
            continue;
        }
        fs::rename(source, WithSuffix(target, suffix), error);
        if (error) {
            return {};
        }
    }
    return target;
}

}  // namespace engine
