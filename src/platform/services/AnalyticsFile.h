#pragma once
// AnalyticsFile: the JSON-lines file beside the profile that analytics events are appended to,
// one line each, handed to the system at once so a crash loses nothing already logged.
// - Only a plain file is written: the file is opened without blocking (a fifo would hold the
//   game, and the profile's lock, until something read it) and anything else is refused.
// - A file whose last line was torn (a kill in the middle of a write) gets a line break first,
//   so the first new event is never glued to the torn one.
// - It stays bounded: a line that would take it past `limitBytes` first moves the file to
//   "<name>.1" (replacing the one there), so the newest events are always kept and the two
//   files never hold much more than twice the limit.
// A file that cannot be opened or written is one log line, and nothing more is written to it.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class AnalyticsFile {
public:
    static constexpr std::uintmax_t kDefaultLimitBytes = 1024 * 1024;

    AnalyticsFile(std::string path, std::uintmax_t limitBytes);
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // Appends `line` and its line break.
    void Append(std::string_view line);
    // Whether the file is still written to.
    bool writable() const { return descriptor_ >= 0; }

private:
    void Open();
    void Rotate();
    bool WriteAll(std::string_view bytes);
    void Fail(std::string_view reason);

    std::string path_;
    std::uintmax_t limitBytes_;
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
    std::string pending_;  // the line and its break, written in one call
};

}  // namespace engine
