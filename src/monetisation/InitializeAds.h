#pragma once
// InitializeAds: makes sure the ad manager exists, and starts loading ads, as soon as its scene
// is created, before any screen asks for an ad.

#include "platform/core/Component.h"

class InitializeAds : public engine::Component {
public:
    void Awake() override;
};
