#pragma once
// InterstitialAd: a network-A full-screen ad shown between screens.

#include "platform/services/FullScreenAd.h"

namespace engine {

class InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId) : FullScreenAd(std::move(adUnitId), "interstitial") {}
};

}  // namespace engine
