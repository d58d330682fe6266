#pragma once
// AdVideoOpener: on the ad manager's object, which lives for the whole run: opens the
// video-ad overlay ("Menus/AdVideo") for every full-screen show either network starts, the
// manager's interstitials and rewarded videos and the store's network-B videos alike.

#include "platform/core/Component.h"
#include "platform/services/AdPlaybacks.h"

class AdVideoOpener final : public engine::Component {
public:
    void Start() override;

private:
    void Follow(engine::AdPlaybacks& shows);
    static void Open(const engine::AdPlayback& playback, engine::AdPlaybacks& shows);
};
