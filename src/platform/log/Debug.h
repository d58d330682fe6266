#pragma once
// The engine's debug log: a handful of diagnostic lines from the engine and the game,
// on spdlog. Tests capture it with LogCapture.

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one logger every engine and game line goes through.
spdlog::logger& EngineLog();

namespace Debug {
template <typename... Args>
void Log(spdlog::format_string_t<Args...> format, Args&&... args) {
    EngineLog().info(format, std::forward<Args>(args)...);
}
template <typename... Args>
void LogWarning(spdlog::format_string_t<Args...> format, Args&&... args) {
    EngineLog().warn(format, std::forward<Args>(args)...);
}
template <typename... Args>
void LogError(spdlog::format_string_t<Args...> format, Args&&... args) {
    EngineLog().error(format, std::forward<Args>(args)...);
}
}  // namespace Debug

// Collects every line logged while it lives ("level: message"), for tests and tools.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const;
    // Number of captured lines that contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
