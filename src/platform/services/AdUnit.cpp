/*
 * Rolls the fill when a load is asked and posts the answer to the network's queue, tied to this
 * object's lifetime token.
 */
#include "platform/services/AdUnit.h"

#include "platform/services/AdNetworkA.h"

namespace engine {

void AdUnit::LoadAd(const AdRequest& /*request*/) {
    if (loading_) return;
    AdNetworkA& network = AdNetworkA::Current();
    loading_ = true;
    const bool filled = network.RollFill();
    network.queue_.Post(network.settings().loadLatencySeconds, lifetime_, [this, filled] { Answer(filled); });
}

void AdUnit::Answer(bool filled) {
    loading_ = false;
    loaded_ = filled;
    // Raised last: a handler may drop this ad.
    if (filled) {
        OnAdLoaded.Raise();
    } else {
        OnAdFailedToLoad.Raise(AdError{"No fill"});
    }
}

void AdUnit::Unload() {
    loading_ = false;
    loaded_ = false;
    // Replacing the token releases the one the pending answer was posted with, so a load started
    // after this is unaffected.
    lifetime_ = std::make_shared<const int>(0);
}

}  // namespace engine
