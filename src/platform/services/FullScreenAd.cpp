/*
 * Turns one loaded ad into one show: Show uses the ad up, records it with the network, then queues
 * the opening and, through the virtual PostShowEnd, the closing.
 */
#include "platform/services/FullScreenAd.h"

#include "platform/log/Debug.h"
#include "platform/services/AdNetworkA.h"

namespace engine {

void FullScreenAd::Show() {
    if (!IsLoaded()) {
        Debug::LogWarning("AdNetworkA: {} '{}' shown before it loaded; nothing shown", format_, adUnitId());
        return;
    }
    Consume();
    AdNetworkA& network = AdNetworkA::Current();
    network.RecordShow(format_, adUnitId());
    // Copies the notification instead of capturing this, as the ad may be gone when the queue
    // delivers.
    network.queue_.Post(0.0, [opening = OnAdOpening] { opening.Raise(); });
    PostShowEnd(network.settings().showDurationSeconds);
}

void FullScreenAd::PostShowEnd(double delaySeconds) {
    AdNetworkA::Current().queue_.Post(delaySeconds, [closed = OnAdClosed] { closed.Raise(); });
}

}  // namespace engine
