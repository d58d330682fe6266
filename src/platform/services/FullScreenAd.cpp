/*
 * Turns one loaded ad into one show: it records the show, queues the opening notice and hands the
 * network a playback with its two possible endings.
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
    // Used up first, so a second Show without a new load only logs the warning.
    Consume();
    AdNetworkA& network = AdNetworkA::Current();
    network.RecordShow(format_, adUnitId());
    // The callbacks hold copies that share the listener list, so they do not need this object.
    network.queue_.Post(0.0, [opening = OnAdOpening] { opening.Raise(); });
    const AdNetworkA::Settings& settings = network.settings();
    AdPlayback playback{.format = format_,
                        .unit = adUnitId(),
                        .durationSeconds = settings.showDurationSeconds,
                        .closableAfterSeconds =
                            closableEarly() ? settings.interstitialClosableAfterSeconds : settings.showDurationSeconds,
                        .close = {}};
    network.playbacks.Play(
        network.queue_, std::move(playback),
        [watched = WatchedToTheEnd(), closed = OnAdClosed] {
            if (watched) watched();
            closed.Raise();
        },
        [closed = OnAdClosed] { closed.Raise(); });
}

}  // namespace engine
