#pragma once
// RewardedAdsButton: a button that plays one of network B's rewarded placements and, when the
// player has watched it to the end, pays its reward actions and counts the video toward the
// watch-ads challenges. Without a ready video it tells the player so and asks for one.
//
// It listens to network B itself. A tap listens for the end of the video it started, on its
// own placement, and pays for that one alone (the manager's interstitials on network B pay
// nothing), also when the button's screen has closed by then. The button takes one tap per
// video: it is off from the tap until the video has ended.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/ShowResult.h"
#include "platform/ui/Button.h"

class RewardedAdsButton final : public engine::Component {
public:
    static constexpr float kDialogueSeconds = 2.0f;
    static constexpr std::string_view kNoVideoMessage = "NO REWARDED AD AVALIBLE, CHECK YOUR INTERNET CONNECTION!!";

    // The last button that reached its first frame.
    static inline engine::Ref<RewardedAdsButton> Instance;

    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::GameObject> dialoguePanel;
    std::string myPlacementId = "Rewarded_Android";
    std::vector<std::function<void()>> RewadFunction;

    // Reward actions for RewadFunction.
    static void GoldReward();
    static void GrenadeReward();
    static void MedkitReward();
    static void CashReward();
    static void HealthReward() {}
    static void UpdateStatuses() {}

    void ShowRewardedVideo();
    engine::Routine ShowDialogue(std::string msg);
    static void AdsChallange();

    // Network B's ready notification.
    void OnAdsReady(const std::string& placementId);
    // The end of a video this button started: `rewards` are what it was to pay.
    static void OnAdsFinished(const std::vector<std::function<void()>>& rewards, engine::ShowResult result);

    void Start() override;

private:
    void ListenForTheEnd();
    bool showing_ = false;         // this button's video is on screen
    engine::RoutineHandle toast_;  // the message on screen, which a newer one replaces
};
