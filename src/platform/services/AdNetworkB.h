#pragma once
// AdNetworkB: the simulated second ad network, serving full-screen videos by placement id.
// Initialize with the game id starts it; then every configured placement loads by itself, and
// again after each show. A load is answered after `loadLatencySeconds`, filled with probability
// `fillProbability` on the network's own seeded generator; a show starts on the next frame and
// ends `showDurationSeconds` later as failed, skipped or finished (by the skip and fail
// probabilities). The viewer may skip a placement of `skippablePlacements` from
// `skippableAfterSeconds` into it, which ends the show on the next frame as skipped; the others
// (the rewarded ones) play whole. Each show is announced in `playbacks` for whoever draws it.
// Notifications arrive on the main loop, on a later frame than their cause.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/AdPlaybacks.h"
#include "platform/services/AdShow.h"
#include "platform/services/ChanceRoll.h"
#include "platform/services/Notification.h"
#include "platform/services/NotificationQueue.h"
#include "platform/services/ShowResult.h"

namespace engine {

class AdNetworkB final : public EngineSystem {
public:
    struct Settings {
        std::uint32_t seed = 1;
        double fillProbability = 0.9;
        double initializeLatencySeconds = 0.5;
        double loadLatencySeconds = 1.0;
        double showDurationSeconds = 5.0;
        double skipProbability = 0.0;
        double failProbability = 0.0;
        std::vector<std::string> placements{"video", "Rewarded_Android"};
        std::string defaultPlacement = "video";
        std::vector<std::string> skippablePlacements{"video"};
        double skippableAfterSeconds = 2.0;
    };

    AdNetworkB() : AdNetworkB(Settings{}) {}
    explicit AdNetworkB(Settings settings);
    static AdNetworkB& Current();

    void Initialize(std::string gameId);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }

    bool IsReady() const { return IsReady(settings_.defaultPlacement); }
    bool IsReady(std::string_view placementId) const;
    void Show() { Show(settings_.defaultPlacement); }
    void Show(std::string_view placementId);
    void Load(std::string_view placementId);

    Notification<std::string> OnReady;                 // placement id
    Notification<std::string, ShowResult> OnFinished;  // placement id, result
    Notification<std::string, std::string> OnError;    // placement id, message
    Notification<std::string> OnStarted;               // placement id

    const Settings& settings() const { return settings_; }
    const std::vector<AdShow>& shows() const { return shows_; }
    // The videos on screen, and their start and end.
    AdPlaybacks playbacks;

    void FrameStep(double realSeconds) override { queue_.Advance(realSeconds); }

private:
    struct Placement {
        bool loading = false;
        bool ready = false;
    };
    void Fail(std::string placementId, std::string message, bool showFailed);
    void Answer(const std::string& placementId, bool filled);
    ShowResult RollResult();
    bool Skippable(std::string_view placementId) const;
    // A show's end: the placement loads its next video, then the end is reported.
    void End(const std::string& placementId, ShowResult result);

    Settings settings_;
    ChanceRoll roll_;
    NotificationQueue queue_;
    std::map<std::string, Placement, std::less<>> placements_;
    std::vector<AdShow> shows_;
    std::string gameId_;
    bool initialized_ = false;
    bool initializing_ = false;
};

}  // namespace engine
