/*
 * Keeps a bounded history of logged events in memory and mirrors each to an optional file. Answers
 * to the dependency check wait in queue_, which FrameStep advances.
 */
#include "platform/services/AnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace engine {

AnalyticsClient::AnalyticsClient(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.eventsFile.empty()) file_.emplace(settings_.eventsFile, settings_.eventsFileLimitBytes);
}

AnalyticsClient& AnalyticsClient::Current() { return Engine::Current().System<AnalyticsClient>(); }

void AnalyticsClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // The status is copied when the check is requested; an empty continuation is accepted.
    queue_.Post(settings_.checkLatencySeconds,
                [status = settings_.dependencyStatus, continuation = std::move(continuation)] {
                    if (continuation) continuation(status);
                });
}

void AnalyticsClient::LogEvent(std::string_view name) {
    // Making room first holds the deque at 1024, while loggedCount_ keeps rising: after 1030
    // events, 1024 are kept and the count reads 1030.
    if (events_.size() == kKeptEvents) events_.pop_front();
    const AnalyticsEvent& event =
        events_.emplace_back(AnalyticsEvent{std::string(name), Time::frameCount(), Time::timeAsDouble()});
    ++loggedCount_;
    if (file_) Write(event);
}

void AnalyticsClient::Write(const AnalyticsEvent& event) {
    // Append would drop the line anyway; this saves building its JSON.
    if (!file_->writable()) return;
    const nlohmann::json line = {{"event", event.name}, {"frame", event.frame}, {"time", event.time}};
    // Names are built from content (weapon names): bytes that are not UTF-8 are replaced, not thrown.
    file_->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
