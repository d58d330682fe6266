#pragma once
// RewardedAdA: a button that plays network A's rewarded video through the ad manager. The
// manager pays this button's reward actions when network A reports the video watched, also
// after the button's screen has closed, and counts it toward the watch-ads challenges. The
// button takes one tap per video: it is off from the tap until the video has closed.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class RewardedAdA final : public engine::Component {
public:
    std::vector<std::function<void()>> RewadFunction;
    engine::Ref<engine::Button> myButton;

    // Reward actions for RewadFunction.
    static void GoldReward();
    static void GrenadeReward();
    static void MedkitReward();
    // Refreshes the cash texts of every open menu.
    static void UpdateStatuses();

    void ShowRewardedAd();

    void Start() override;
};
