#pragma once
// Test: button handlers that ask the ad manager for each kind of ad, for trying ads out.

#include "platform/core/Component.h"

class Test : public engine::Component {
public:
    void ShowInter();
    void ShowBanner();
    void ShowBannerLeft();
    void HideBanner();
    void ShowNetworkBAd();
};
