#include "platform/prefs/MoveAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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

// Where the file system takes no hard links (FAT, many phone and network file systems) the
// members are renamed instead, companions before the file, and a marker lies beside the new
// name while they move: a kill leaves the marker, and the next opening moves what is left.
fs::path Marker(const fs::path& target) { return WithSuffix(target, ".moving"); }

bool LinksRefused(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::operation_not_supported ||
           error == std::errc::function_not_supported || error == std::errc::too_many_links;
}

void RenameMembers(const fs::path& from, const fs::path& to, std::error_code& error) {
    for (const auto suffix : kMembers) {
        if (!error && Exists(WithSuffix(from, suffix))) {
            fs::rename(WithSuffix(from, suffix), WithSuffix(to, suffix), error);
        }
    }
    if (!error) {
        fs::remove(Marker(to), error);
    }
}

fs::path MoveByRenaming(const fs::path& file, const fs::path& target, std::error_code& error) {
    const int marker = ::open(Marker(target).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (marker < 0 || ::close(marker) != 0) {
        error.assign(errno, std::generic_category());
        return {};
    }
    RenameMembers(file, target, error);
    return error ? fs::path() : target;
}

}  // namespace

fs::path MoveAside(const fs::path& file, std::error_code& error) {
    const fs::path target = FreeDamagedName(file);
    for (const auto suffix : kMembers) {
        if (!error && Exists(WithSuffix(file, suffix))) {
            fs::create_hard_link(WithSuffix(file, suffix), WithSuffix(target, suffix), error);
        }
    }
    if (LinksRefused(error)) {
        error.clear();
        RemoveLinked(target, file, error);  // any link made before the refusal
        return error ? fs::path() : MoveByRenaming(file, target, error);
    }
    if (!error) {
        RemoveLinked(file, target, error);
    }
    return error ? fs::path() : target;
}

bool FinishInterruptedMoveAside(const fs::path& file, std::error_code& error) {
    for (int copy = 0;; ++copy) {
        const fs::path target = DamagedName(file, copy);
        if (Exists(Marker(target))) {
            RenameMembers(file, target, error);
            return true;
        }
        if (!AnyExists(target)) {
            return false;
        }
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
}

}  // namespace engine
