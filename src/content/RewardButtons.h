#pragma once
// RewardButtons: the rewarded-video buttons of the menus and the level-clear screen. A button
// plays a video of network A (through the ad manager) or of network B and pays its list of
// reward actions once the video has been watched. The video may end after the screen has gone,
// so an action pays without it (and shows the payment on a screen that is open).

#include <functional>
#include <string>
#include <vector>

#include "content/UiKit.h"

class RewardedAdA;
class RewardedAdsButton;

class RewardButtons {
public:
    using Actions = std::vector<std::function<void()>>;

    // A button playing network A's rewarded video.
    static RewardedAdA* NetworkA(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                 Actions rewards);
    // A button playing network B's rewarded placement; its `dialoguePanel` is the caller's to set.
    static RewardedAdsButton* NetworkB(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                       Actions rewards);
};
