#pragma once
// FullScreenAd: a network-A ad that covers the screen once. Show, on a loaded ad, uses it up,
// raises OnAdOpening on the next frame and ends the show `showDurationSeconds` later with
// OnAdClosed. The network announces the show to whoever draws it (AdNetworkA::playbacks); an
// interstitial may be closed early from `interstitialClosableAfterSeconds` into it, which
// raises OnAdClosed on the next frame. A show in progress carries on, notifications and all,
// when the game drops the object (it replaces its ads right after showing them).

#include <functional>
#include <string>

#include "platform/services/AdUnit.h"

namespace engine {

class FullScreenAd : public AdUnit {
public:
    void Show();

    Notification<> OnAdOpening;
    Notification<> OnAdClosed;

protected:
    FullScreenAd(std::string adUnitId, std::string format) : AdUnit(std::move(adUnitId)), format_(std::move(format)) {}
    // What a show watched to its end reports before it closes; nothing by default.
    virtual std::function<void()> WatchedToTheEnd() { return {}; }
    // Whether the viewer may close the show before its end.
    virtual bool closableEarly() const { return true; }

private:
    std::string format_;
};

}  // namespace engine
