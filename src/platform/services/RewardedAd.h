#pragma once
// RewardedAd: a network-A full-screen video that, watched to its end, raises
// OnUserEarnedReward with the network's reward, just before OnAdClosed.

#include "platform/services/FullScreenAd.h"
#include "platform/services/Reward.h"

namespace engine {

class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), "rewarded") {}

    Notification<Reward> OnUserEarnedReward;

protected:
    void PostShowEnd(double delaySeconds) override;
};

}  // namespace engine
