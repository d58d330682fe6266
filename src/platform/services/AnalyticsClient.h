#pragma once
// AnalyticsClient: the simulated analytics client. It checks its dependencies asynchronously
// (answering on a later frame with the status set in its settings), hands out its default
// application handle, and logs events by name: each event is kept in memory, in order, and,
// when `eventsFile` is set, appended to that file as one JSON line and flushed at once, so a
// crash loses nothing already logged. A file that cannot be written is reported once and the
// events stay in memory. Events are logged whether or not the check has finished.

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/AnalyticsApp.h"
#include "platform/services/AnalyticsEvent.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/NotificationQueue.h"

namespace engine {

class AnalyticsClient final : public EngineSystem {
public:
    struct Settings {
        std::string eventsFile{};  // JSON lines; empty keeps events in memory only
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        double checkLatencySeconds = 0.1;
    };

    AnalyticsClient() : AnalyticsClient(Settings{}) {}
    explicit AnalyticsClient(Settings settings);
    static AnalyticsClient& Current();

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    const AnalyticsApp& DefaultInstance() const { return app_; }
    void LogEvent(std::string_view name);

    const std::vector<AnalyticsEvent>& events() const { return events_; }

    void FrameStep(double realSeconds) override { queue_.Advance(realSeconds); }

private:
    void Write(const AnalyticsEvent& event);

    Settings settings_;
    AnalyticsApp app_{"[DEFAULT]"};
    NotificationQueue queue_;
    std::vector<AnalyticsEvent> events_;
    std::ofstream file_;
    bool writeFailed_ = false;
};

}  // namespace engine
