#pragma once
// AdNetworkA: the simulated first ad network, serving banners, interstitials and rewarded ads
// by ad-unit id. Every load is answered after `loadLatencySeconds` of real time, filled with
// probability `fillProbability` (rolled when the load is asked, on the network's own seeded
// generator); a full-screen show lasts `showDurationSeconds`, and an interstitial may be closed
// from `interstitialClosableAfterSeconds` into it. Each show is announced in `playbacks` for
// whoever draws it. All notifications arrive on the main loop, on a later frame than the call
// that caused them.
//
// The ad objects (BannerView, InterstitialAd, RewardedAd) belong to the game; this system owns
// the clock, the generator and the record of shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/AdPlaybacks.h"
#include "platform/services/AdShow.h"
#include "platform/services/ChanceRoll.h"
#include "platform/services/NotificationQueue.h"
#include "platform/services/Reward.h"

namespace engine {

class AdNetworkA final : public EngineSystem {
public:
    struct Settings {
        std::uint32_t seed = 1;
        double fillProbability = 0.9;
        double initializeLatencySeconds = 0.5;
        double loadLatencySeconds = 1.0;
        double showDurationSeconds = 5.0;
        double interstitialClosableAfterSeconds = 2.0;
        Reward reward{"coins", 1.0};  // what every rewarded ad reports
    };

    AdNetworkA() : AdNetworkA(Settings{}) {}
    explicit AdNetworkA(Settings settings);
    // The engine's network (created with default settings on first use).
    static AdNetworkA& Current();

    // Starts the network; `onComplete` runs once it is ready.
    void Initialize(std::function<void()> onComplete);
    bool isInitialized() const { return initialized_; }

    const Settings& settings() const { return settings_; }
    const std::vector<AdShow>& shows() const { return shows_; }
    // The full-screen shows on screen, and their start and end.
    AdPlaybacks playbacks;

    void FrameStep(double realSeconds) override { queue_.Advance(realSeconds); }

private:
    friend class AdUnit;
    friend class FullScreenAd;
    friend class RewardedAd;

    bool RollFill() { return roll_.Hit(settings_.fillProbability); }
    void RecordShow(std::string format, std::string unit);

    Settings settings_;
    ChanceRoll roll_;
    NotificationQueue queue_;
    std::vector<AdShow> shows_;
    bool initialized_ = false;
};

}  // namespace engine
