#pragma once
// RewardedAd: a network-A full-screen video that, watched to its end, raises
// OnUserEarnedReward with the network's reward, just before OnAdClosed. It cannot be closed
// before its end: a rewarded video is watched whole.

#include "platform/services/FullScreenAd.h"
#include "platform/services/Reward.h"

namespace engine {

class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), "rewarded") {}

    Notification<Reward> OnUserEarnedReward;

protected:
    std::function<void()> WatchedToTheEnd() override;
    bool closableEarly() const override { return false; }
};

}  // namespace engine
