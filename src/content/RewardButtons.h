#pragma once
// RewardButtons: the rewarded-video buttons of the menus and the level-clear screen. A button
// plays a video of network A (through the ad manager) or of network B and pays its list of
// reward actions once the video has been watched.

#include <functional>
#include <string>
#include <vector>

#include "content/UiKit.h"
#include "platform/core/Ref.h"

class RewardedAdA;
class RewardedAdsButton;

class RewardButtons {
public:
    using Actions = std::vector<std::function<void()>>;

    // A reward action running `action` on `target` while `target` exists: the ad manager outlives
    // the screen that handed it the list, and pays a while after the tap.
    template <typename T>
    static std::function<void()> Action(T& target, void (T::*action)()) {
        const engine::Ref<T> handle = &target;
        return [handle, action] {
            if (T* live = handle.Get()) (live->*action)();
        };
    }

    // A button playing network A's rewarded video.
    static RewardedAdA* NetworkA(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                 Actions rewards);
    // A button playing network B's rewarded placement; its `dialoguePanel` is the caller's to set.
    static RewardedAdsButton* NetworkB(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                       Actions rewards);
};
