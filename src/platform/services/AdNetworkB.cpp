/*
 * Takes each placement through a cycle: Load rolls the fill and posts Answer, a filled answer
 * makes it ready, Show uses that readiness up, and End starts the next load. Delays and reports go
 * through queue_, which FrameStep advances. Loads are refused until the callback posted by
 * Initialize has run.
 */
#include "platform/services/AdNetworkB.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

// settings_ is declared before roll_, so the seed is read after the move has filled it. Entries
// are created only here; any other id stays unknown.
AdNetworkB::AdNetworkB(Settings settings) : settings_(std::move(settings)), roll_(settings_.seed) {
    for (const std::string& id : settings_.placements) placements_[id];
}

AdNetworkB& AdNetworkB::Current() { return Engine::Current().System<AdNetworkB>(); }

// A repeated call is ignored, its game id included, even while the first is still pending.
void AdNetworkB::Initialize(std::string gameId) {
    if (initialized_ || initializing_) return;
    initializing_ = true;
    gameId_ = std::move(gameId);
    queue_.Post(settings_.initializeLatencySeconds, [this] {
        initialized_ = true;
        for (const std::string& id : settings_.placements) Load(id);
    });
}

bool AdNetworkB::IsReady(std::string_view placementId) const {
    const auto found = placements_.find(placementId);
    return initialized_ && found != placements_.end() && found->second.ready;
}

void AdNetworkB::Load(std::string_view placementId) {
    const auto found = placements_.find(placementId);
    if (!initialized_ || found == placements_.end()) {
        Fail(std::string(placementId), initialized_ ? "unknown placement" : "not initialized", false);
        return;
    }
    Placement& placement = found->second;
    if (placement.loading || placement.ready) return;
    placement.loading = true;
    // Rolled now and carried to Answer, so the draws follow the order of requests, whatever the
    // latency.
    const bool filled = roll_.Hit(settings_.fillProbability);
    queue_.Post(settings_.loadLatencySeconds, [this, id = found->first, filled] { Answer(id, filled); });
}

// The lookup needs no end check: the id is a key Load found, and entries are never erased.
void AdNetworkB::Answer(const std::string& placementId, bool filled) {
    Placement& placement = placements_.find(placementId)->second;
    placement.loading = false;
    placement.ready = filled;
    if (filled) {
        OnReady.Raise(placementId);
    } else {
        OnError.Raise(placementId, "no fill");
    }
}

void AdNetworkB::Show(std::string_view placementId) {
    if (!IsReady(placementId)) {
        Fail(std::string(placementId), "placement not ready", true);
        return;
    }
    const auto found = placements_.find(placementId);
    found->second.ready = false;
    const std::string& id = found->first;
    shows_.push_back({"video", id, Time::realtimeAsDouble(), Time::frameCount()});
    queue_.Post(0.0, [this, id] { OnStarted.Raise(id); });
    const double duration = settings_.showDurationSeconds;
    AdPlayback playback{.format = "video",
                        .unit = id,
                        .durationSeconds = duration,
                        .closableAfterSeconds = Skippable(id) ? settings_.skippableAfterSeconds : duration,
                        .close = {}};
    // Drawn at the start of every show; if the viewer closes early, this result goes unused and
    // End gets Skipped.
    const ShowResult result = RollResult();
    playbacks.Play(
        queue_, std::move(playback), [this, id, result] { End(id, result); },
        [this, id] { End(id, ShowResult::Skipped); });
}

// Load only posts its answer, so OnFinished listeners still see the placement as not ready.
void AdNetworkB::End(const std::string& placementId, ShowResult result) {
    Load(placementId);
    OnFinished.Raise(placementId, result);
}

bool AdNetworkB::Skippable(std::string_view placementId) const {
    const std::vector<std::string>& skippable = settings_.skippablePlacements;
    return std::find(skippable.begin(), skippable.end(), placementId) != skippable.end();
}

ShowResult AdNetworkB::RollResult() {
    const double roll = roll_.Next();
    if (roll < settings_.failProbability) return ShowResult::Failed;
    if (roll < settings_.failProbability + settings_.skipProbability) return ShowResult::Skipped;
    return ShowResult::Finished;
}

void AdNetworkB::Fail(std::string placementId, std::string message, bool showFailed) {
    queue_.Post(0.0, [this, placementId = std::move(placementId), message = std::move(message), showFailed] {
        OnError.Raise(placementId, message);
        if (showFailed) OnFinished.Raise(placementId, ShowResult::Failed);
    });
}

}  // namespace engine
