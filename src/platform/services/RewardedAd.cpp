/*
 * Supplies the callback that reports the reward, holding copies so it does not need the ad.
 */
#include "platform/services/RewardedAd.h"

#include "platform/services/AdNetworkA.h"

namespace engine {

std::function<void()> RewardedAd::WatchedToTheEnd() {
    return [earned = OnUserEarnedReward, reward = AdNetworkA::Current().settings().reward] { earned.Raise(reward); };
}

}  // namespace engine
