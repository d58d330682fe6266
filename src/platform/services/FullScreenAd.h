#pragma once
// FullScreenAd: a network-A ad that covers the screen once. Show, on a loaded ad, uses it up,
// raises OnAdOpening on the next frame and ends the show `showDurationSeconds` later with
// OnAdClosed. A show in progress carries on, notifications and all, when the game drops the
// object (it replaces its ads right after showing them).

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
    // Posts what the end of a show reports, due `delaySeconds` from now; the base closes it.
    virtual void PostShowEnd(double delaySeconds);

private:
    std::string format_;
};

}  // namespace engine
