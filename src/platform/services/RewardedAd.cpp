/*
 * Adds the reward to the end of a full-screen show.
 */
#include "platform/services/RewardedAd.h"

#include "platform/services/AdNetworkA.h"

namespace engine {

void RewardedAd::PostShowEnd(double delaySeconds) {
    AdNetworkA& network = AdNetworkA::Current();
    // Posted before the base's closing entry with the same delay, so posting order puts the reward
    // first. The reward is copied now, at show time.
    network.queue_.Post(delaySeconds,
                        [earned = OnUserEarnedReward, reward = network.settings().reward] { earned.Raise(reward); });
    FullScreenAd::PostShowEnd(delaySeconds);
}

}  // namespace engine
