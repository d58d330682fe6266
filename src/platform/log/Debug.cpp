/*
 * Sends log lines through one spdlog logger that writes to stderr, and lets a LogCapture listen in
 * by adding its own sink to that logger for as long as it lives. Neither sink type locks, so
 * logging and capturing belong on one thread.
 */
#include "platform/log/Debug.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

spdlog::logger& EngineLog() {
    // Built on the first call, so logging from another static's constructor already works.
    static const std::shared_ptr<spdlog::logger> logger = [] {
        auto created = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_sink_st>());
        created->set_pattern("[%l] %v");
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum SpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

// The message goes in as plain text, so braces in it are not read as a format again.
void WriteLog(LogLevel level, std::string_view message) { EngineLog().log(SpdlogLevel(level), message); }

class LogCapture::Sink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    std::vector<std::string> lines;

protected:
    // Builds the line from the raw payload, without the logger's pattern: a warning "low" is kept
    // as "warning: low".
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const auto level = spdlog::level::to_string_view(msg.level);
        lines.emplace_back(std::string(level.data(), level.size()) + ": " +
                           std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { EngineLog().sinks().push_back(sink_); }

LogCapture::~LogCapture() {
    auto& sinks = EngineLog().sinks();
    // Removes only this capture's sink, so overlapping captures can end in any order.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

// The reference is live: a later log line may reallocate the vector and invalidate iterators into
// it.
const std::vector<std::string>& LogCapture::Lines() const { return sink_->lines; }

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(), [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() { sink_->lines.clear(); }

}  // namespace engine
