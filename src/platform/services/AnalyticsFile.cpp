/*
 * Appends lines through one descriptor whose value is the state: at -1 the file is closed and
 * Append does nothing. An error in opening, moving or writing ends in Fail, and since only the
 * constructor and Rotate call Open, that is final. size_ follows the length from fstat and each
 * write.
 */
#include "platform/services/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/log/Debug.h"

namespace engine {

AnalyticsFile::AnalyticsFile(std::string path, std::uintmax_t limitBytes)
    : path_(std::move(path)), limitBytes_(limitBytes) {
    Open();
}

AnalyticsFile::~AnalyticsFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void AnalyticsFile::Open() {
    // Read and write, so the last byte can be read back; a fifo opened so never waits.
    descriptor_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        Fail(std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        Fail("it is not a plain file");
        return;
    }
    size_ = static_cast<std::uintmax_t>(status.st_size);
    char last = '\n';
    // An empty file leaves `last` at its line break, so nothing is added to it.
    if (size_ > 0 && ::pread(descriptor_, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        WriteAll("\n");
    }
}

void AnalyticsFile::Rotate() {
    ::close(descriptor_);
    // Cleared before the rename, or Fail would close the same descriptor twice.
    descriptor_ = -1;
    const std::string older = path_ + ".1";
    if (std::rename(path_.c_str(), older.c_str()) != 0) {
        Fail(std::string("cannot move it to ") + older + ": " + std::strerror(errno));
        return;
    }
    Open();
}

void AnalyticsFile::Append(std::string_view line) {
    if (descriptor_ < 0) return;
    pending_.assign(line);
    pending_ += '\n';
    // With a limit of 100 and 90 bytes held, 10 more still fit and 11 rotate. An empty file takes
    // a line of any length.
    if (size_ > 0 && size_ + pending_.size() > limitBytes_) Rotate();
    // Checked again because Rotate may have failed.
    if (descriptor_ >= 0) WriteAll(pending_);
}

bool AnalyticsFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Fail(written < 0 ? std::strerror(errno) : "the disk took nothing");
            return false;
        }
        size_ += static_cast<std::uintmax_t>(written);
        // A write may take only part; the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void AnalyticsFile::Fail(std::string_view reason) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    Debug::LogError("AnalyticsClient: cannot write events to '{}' ({}); no further events are written there", path_,
                    reason);
}

}  // namespace engine
