/*
 * Turns a tap into either a video or a timed message with a load request, depending on whether the
 * placement is ready. For a video, a one-shot listener takes copies of the placement and the
 * reward list, and the payout runs through static code, so it needs nothing from the button. The
 * showing_ flag spans the same time as that listener and keeps ready notifications from switching
 * the button on early.
 */
#include "menus/RewardedAdsButton.h"

#include <memory>

#include "monetisation/RewardPayout.h"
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
    network.OnReady.Subscribe(*this, [this](const std::string& id) { OnAdsReady(id); });
    myButton = GetComponent<engine::Button>();
    if (myButton) myButton->onClick.AddListener([this] { ShowRewardedVideo(); }, this);
}

void RewardedAdsButton::ShowRewardedVideo() {
    engine::AdNetworkB& network = engine::AdNetworkB::Current();
    if (network.IsReady(myPlacementId)) {
        // Subscribed before Show, so that an end reported during that call is still heard.
        ListenForTheEnd();
        network.Show(myPlacementId);
        return;
    }
    // An earlier message's timer would otherwise hide the newer one: with a second tap 1.5 seconds
    // after the first, the panel would close 0.5 seconds later instead of 2.
    StopCoroutine(toast_);
    toast_ = StartCoroutine(ShowDialogue(std::string(kNoVideoMessage)));
    // This button's own placement, so that a button on another placement can become ready.
    network.Load(myPlacementId);
}

engine::Routine RewardedAdsButton::ShowDialogue(std::string msg) {
    ScreenServices::SetActive(dialoguePanel, true);
    if (engine::Text* text = ScreenServices::FirstChildText(dialoguePanel)) text->text = std::move(msg);
    co_await engine::WaitForSeconds(kDialogueSeconds);
    ScreenServices::SetActive(dialoguePanel, false);
}

// The listener is the network's, not the button's, so that it outlives the button's screen; it
// goes at the end it waited for.
void RewardedAdsButton::ListenForTheEnd() {
    showing_ = true;
    if (myButton) myButton->interactable = false;
    engine::Notification<std::string, engine::ShowResult>& finished = engine::AdNetworkB::Current().OnFinished;
    // The id exists only once Subscribe returns, but the listener needs it to remove itself, so it
    // captures a shared slot that the assignment then fills.
    const auto listener = std::make_shared<engine::ListenerId>();
    *listener = finished.Subscribe([self = engine::Ref<RewardedAdsButton>(this), placement = myPlacementId,
                                    rewards = RewadFunction, listener,
                                    &finished](const std::string& id, engine::ShowResult result) {
        // The end of another placement leaves this listener waiting for its own.
        if (id != placement) return;
        finished.Unsubscribe(*listener);
        // Only the button's own state depends on it still existing; the payout below runs either
        // way.
        if (self) {
            self->showing_ = false;
            if (self->myButton) self->myButton->interactable = true;
        }
        OnAdsFinished(rewards, result);
    });
}

void RewardedAdsButton::OnAdsReady(const std::string& placementId) {
    if (placementId == myPlacementId && myButton && !showing_) myButton->interactable = true;
}

// Failed and Skipped return before the batch opens, so they neither pay nor count toward the
// challenges.
void RewardedAdsButton::OnAdsFinished(const std::vector<std::function<void()>>& rewards, engine::ShowResult result) {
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
    RewardPayout::Pay(rewards);
    AdsChallange();
}

void RewardedAdsButton::AdsChallange() { ChallengeLadder::watchAds.Count(); }

void RewardedAdsButton::GoldReward() { ProfileTotals::Add(Keys::TotalGold, 200); }
void RewardedAdsButton::GrenadeReward() { ProfileTotals::Add(Keys::TotalGrenades, 1); }
void RewardedAdsButton::MedkitReward() { ProfileTotals::Add(Keys::TotalMedkits, 1); }
void RewardedAdsButton::CashReward() { ProfileTotals::Add(Keys::TotalCash, 300); }
