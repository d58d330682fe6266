#pragma once
// AnalyticsClient: the simulated analytics client. It checks its dependencies asynchronously
// (answering on a later frame with the status set in its settings), hands out its default
// application handle, and logs events by name: the latest events are kept in memory, in order
// (the oldest go once kKeptEvents are held, so a long run's memory stays bounded), and, when
// `eventsFile` is set, each is appended to that file as one JSON line (AnalyticsFile: written at
// once, bounded). A file that cannot be opened or written is reported once and the game goes
// on. Events are logged whether or not the check has finished.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/services/AnalyticsApp.h"
#include "platform/services/AnalyticsEvent.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/NotificationQueue.h"

namespace engine {

class AnalyticsClient final : public EngineSystem {
public:
    static constexpr std::size_t kKeptEvents = 1024;

    struct Settings {
        std::string eventsFile{};  // JSON lines; empty keeps events in memory only
        std::uintmax_t eventsFileLimitBytes = AnalyticsFile::kDefaultLimitBytes;
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        double checkLatencySeconds = 0.1;
    };

    AnalyticsClient() : AnalyticsClient(Settings{}) {}
    explicit AnalyticsClient(Settings settings);
    static AnalyticsClient& Current();

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    const AnalyticsApp& DefaultInstance() const { return app_; }
    void LogEvent(std::string_view name);

    // The latest events, oldest first; at most kKeptEvents.
    const std::deque<AnalyticsEvent>& events() const { return events_; }
    // Every event logged since the client started, including those no longer kept.
    std::size_t loggedCount() const { return loggedCount_; }

    void FrameStep(double realSeconds) override { queue_.Advance(realSeconds); }

private:
    void Write(const AnalyticsEvent& event);

    Settings settings_;
    AnalyticsApp app_{"[DEFAULT]"};
    NotificationQueue queue_;
    std::deque<AnalyticsEvent> events_;
    std::size_t loggedCount_ = 0;
    std::optional<AnalyticsFile> file_;
};

}  // namespace engine
