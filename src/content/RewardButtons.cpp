/*
 * Makes a menu button, puts the chosen network's video component on the button's own object and
 * hands it the reward list. The component is returned so that the caller can finish setting it up,
 * as the store does with its dialogue panel.
 */
#include "content/RewardButtons.h"

#include "menus/RewardedAdA.h"
#include "menus/RewardedAdsButton.h"
#include "platform/ui/Button.h"

RewardedAdA* RewardButtons::NetworkA(std::string name, engine::Transform& parent, UiPlace place, std::string caption,
                                     Actions rewards) {
    engine::Button* button = UiKit::UnboundButton(std::move(name), parent, place, std::move(caption));
    auto* video = button->gameObject().AddComponent<RewardedAdA>();
    video->RewadFunction = std::move(rewards);
    return video;
}

RewardedAdsButton* RewardButtons::NetworkB(std::string name, engine::Transform& parent, UiPlace place,
                                           std::string caption, Actions rewards) {
    engine::Button* button = UiKit::UnboundButton(std::move(name), parent, place, std::move(caption));
    auto* video = button->gameObject().AddComponent<RewardedAdsButton>();
    // The list was taken by value, so it is moved here instead of copying each action.
    video->RewadFunction = std::move(rewards);
    return video;
}
