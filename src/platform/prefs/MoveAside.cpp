#include "platform/prefs/MoveAside.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

namespace {

// SQLite keeps a database's state in these files beside it; they travel together, the file
// itself last, so it never goes anywhere without its write-ahead log.
constexpr std::array<std::string_view, 4> kMembers{"-journal", "-wal", "-shm", ""};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

bool AnyExists(const fs::path& base) {
    for (const auto suffix : kMembers) {
        if (Exists(WithSuffix(base, suffix))) {
            return true;
        }
    }
    return false;
}

// The n-th damaged name: "<file>.damaged", then "<file>.damaged.1", ...
fs::path DamagedName(const fs::path& file, int copy) {
    fs::path name = WithSuffix(file, ".damaged");
    if (copy > 0) {
        name += '.' + std::to_string(copy);
    }
    return name;
}

fs::path FreeDamagedName(const fs::path& file) {
    int copy = 0;
    while (AnyExists(DamagedName(file, copy))) {
        ++copy;
    }
    return DamagedName(file, copy);
}

// Whether the member `suffix` of both sets is one and the same file.
bool Linked(const fs::path& file, const fs::path& copy, std::string_view suffix) {
    std::error_code ignored;
    return fs::equivalent(WithSuffix(file, suffix), WithSuffix(copy, suffix), ignored);
}

// Removes the members of `from` that are also linked under `other`'s name.
void RemoveLinked(const fs::path& from, const fs::path& other, std::error_code& error) {
    for (const auto suffix : kMembers) {
        if (!error && Linked(from, other, suffix)) {
            fs::remove(WithSuffix(from, suffix), error);
        }
    }
}

}  // namespace

fs::path MoveAside(const fs::path& file, std::error_code& error) {
    const fs::path target = FreeDamagedName(file);
    for (const auto suffix : kMembers) {
        if (Exists(WithSuffix(file, suffix))) {
            fs::create_hard_link(WithSuffix(file, suffix), WithSuffix(target, suffix), error);
            if (error) {
                return {};
            }
        }
    }
    RemoveLinked(file, target, error);
    return error ? fs::path() : target;
}

bool FinishInterruptedMoveAside(const fs::path& file, std::error_code& error) {
    for (int copy = 0; AnyExists(DamagedName(file, copy)); ++copy) {
        const fs::path target = DamagedName(file, copy);
        bool interrupted = false;
        for (const auto suffix : kMembers) {
            interrupted = interrupted || Linked(file, target, suffix);
        }
        if (interrupted) {
            const bool complete = Linked(file, target, "");
            complete ? RemoveLinked(file, target, error) : RemoveLinked(target, file, error);
            return true;
        }
    }
    return false;
}

}  // namespace engine
