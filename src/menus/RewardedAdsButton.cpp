/*
 * Runs one rewarded placement from click to payment. Start subscribes to the network's ready and
 * finished events; a click either shows the video or puts up a timed notice and requests a load.
 * The showing_ flag links the click to the later finished event, which pays the actions and counts
 * the video only when it was watched to the end.
 */
#include "menus/RewardedAdsButton.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdNetworkB.h"
#include "profile/ChallengeLadder.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "screens/ScreenServices.h"

void RewardedAdsButton::Start() {
    Instance = this;
    engine::AdNetworkB& network = engine::AdNetworkB::Current();
    // The events report other placements too, so both handlers compare the id with myPlacementId
    // first.
    network.OnReady.Subscribe(*this, [this](const std::string& id) { OnAdsReady(id); });
    network.OnFinished.Subscribe(
        *this, [this](const std::string& id, engine::ShowResult result) { OnAdsFinished(id, result); });
    myButton = GetComponent<engine::Button>();
    if (myButton) myButton->onClick.AddListener([this] { ShowRewardedVideo(); }, this);
}

void RewardedAdsButton::ShowRewardedVideo() {
    engine::AdNetworkB& network = engine::AdNetworkB::Current();
    if (network.IsReady(myPlacementId)) {
        // Set before Show, so the flag already stands whenever the finished event arrives.
        showing_ = true;
        network.Show(myPlacementId);
        return;
    }
    // An earlier notice still waiting would hide the panel too soon: with clicks at 0 and 1.5
    // seconds it would close at 2, while the restart keeps it up until 3.5.
    StopCoroutine("ShowDialogue");
    StartCoroutine(ShowDialogue(std::string(kNoVideoMessage)), "ShowDialogue");
    // This button's own placement, so that a button on another placement can become ready.
    network.Load(myPlacementId);
}

engine::Routine RewardedAdsButton::ShowDialogue(std::string msg) {
    ScreenServices::SetActive(dialoguePanel, true);
    if (engine::Text* text = ScreenServices::FirstChildText(dialoguePanel)) text->text = std::move(msg);
    co_await engine::WaitForSeconds(kDialogueSeconds);
    ScreenServices::SetActive(dialoguePanel, false);
}

void RewardedAdsButton::OnAdsReady(const std::string& placementId) {
    if (placementId == myPlacementId && myButton) myButton->interactable = true;
}

void RewardedAdsButton::OnAdsFinished(const std::string& placementId, engine::ShowResult result) {
    if (placementId != myPlacementId || !showing_) return;
    // Cleared before the result is looked at, so a failed or skipped video also ends the showing,
    // and a repeated event for the same video pays nothing.
    showing_ = false;
    switch (result) {
        case engine::ShowResult::Failed:
            engine::Debug::LogWarning("The ad did not finish due to an error.");
            return;
        case engine::ShowResult::Skipped:
            engine::Debug::LogWarning("The ad did not finish due to an Skup.");
            return;
        case engine::ShowResult::Finished:
            break;
    }
    // The reward and the watched-video count are saved together.
    const engine::PreferenceBatch batch(engine::Prefs());
    // A copy: an action may replace the list while it runs.
    const std::vector<std::function<void()>> actions = RewadFunction;
    // Runs inside the batch above, so the totals that the actions raise are saved together with
    // the challenge count.
    for (const auto& action : actions) action();
    AdsChallange();
}

void RewardedAdsButton::AdsChallange() { ChallengeLadder::watchAds.Count(); }

void RewardedAdsButton::GoldReward() { ProfileTotals::Add(Keys::TotalGold, 200); }
void RewardedAdsButton::GrenadeReward() { ProfileTotals::Add(Keys::TotalGrenades, 1); }
void RewardedAdsButton::MedkitReward() { ProfileTotals::Add(Keys::TotalMedkits, 1); }
void RewardedAdsButton::CashReward() { ProfileTotals::Add(Keys::TotalCash, 300); }
