/*
 * Loads and shows ads from two networks on behalf of one shared manager object. Start initialises
 * both networks and requests network A's banners, interstitial and rewarded video ahead of need,
 * so the Show methods only display what has already arrived. The rewarded video has a longer path:
 * its load callback sets isRewardedReady, ShowRewardedVideo clears that flag and binds the reward
 * actions, and the earned-reward callback pays them and counts the video for the challenge ladder.
 */
#include "monetisation/Kro_AdsManager.h"

#include "monetisation/RewardPayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/services/AdRequest.h"
#include "profile/ChallengeLadder.h"
#include "profile/ResourcePaths.h"

Kro_AdsManager::Kro_AdsManager() : Kro_AdsManager(Settings{}) {}

Kro_AdsManager::Kro_AdsManager(Settings settings)
    : bannerID(std::move(settings.bannerID)),
      interstitialID(std::move(settings.interstitialID)),
      rewardedAdID(std::move(settings.rewardedAdID)),
      networkBGameId(std::move(settings.networkBGameId)) {}

// Looks in three places in turn: the stored reference, the loaded objects, then a new instance.
// The result is null if all three fail, so callers have to allow for that.
Kro_AdsManager* Kro_AdsManager::Instance() {
    if (!_instance) _instance = engine::GameObject::FindObjectOfType<Kro_AdsManager>();
    if (!_instance) {
        if (engine::GameObject* created = engine::Resources::Instantiate(Paths::AdsManager)) {
            // Its Awake has stored it already, unless the object was made during a scene build.
            if (!_instance) _instance = created->GetComponent<Kro_AdsManager>();
        }
    }
    return _instance.Get();
}

void Kro_AdsManager::Awake() { KeepFirstAcrossLoads(_instance); }

void Kro_AdsManager::Start() {
    // Only the instance held in _instance goes on; a duplicate must not initialise the networks or
    // request ads a second time.
    if (_instance.Get() != this) return;
    engine::AdNetworkA::Current().Initialize([] {});
    engine::AdNetworkB::Current().Initialize(networkBGameId);
    RequestBanner();
    RequestRectBannerBotLeft();
    RequestInterstitial();
    CreateAndLoadRewardedAd();
    // The rectangle is requested early but kept hidden until ShowRectBannerBotLeft; the top banner
    // gets no such call here.
    HideRectBannerBotLeft();
}

void Kro_AdsManager::ReplaceBanner(std::unique_ptr<engine::BannerView>& view, engine::AdSize size,
                                   engine::AdPosition position) {
    if (view) view->Destroy();
    view = std::make_unique<engine::BannerView>(bannerID, size, position);
    view->LoadAd(engine::AdRequest{});
}

void Kro_AdsManager::RequestBanner() { ReplaceBanner(bannerView, engine::AdSize::Banner(), engine::AdPosition::Top); }

void Kro_AdsManager::RequestRectBannerBotLeft() {
    ReplaceBanner(rectBannerViewBotLeft, engine::AdSize::MediumRectangle(), engine::AdPosition::BottomLeft);
}

void Kro_AdsManager::RequestInterstitial() {
    interstitial = std::make_unique<engine::InterstitialAd>(interstitialID);
    interstitial->LoadAd(engine::AdRequest{});
    interstitial->OnAdLoaded.Subscribe(*this, [this] { Interstitial_OnAdLoaded(); });
}

// Handlers are attached before LoadAd so that an answer arriving at once is not missed. A failure
// starts RetryRewardedAd, which comes back here, so attempts repeat until a load succeeds.
void Kro_AdsManager::CreateAndLoadRewardedAd() {
    rewardedAd = std::make_unique<engine::RewardedAd>(rewardedAdID);
    rewardedAd->OnAdLoaded.Subscribe(*this, [this] { RewardedAd_OnAdLoaded(); });
    rewardedAd->OnAdClosed.Subscribe(*this, [this] { RewardedAd_OnAdClosed(); });
    rewardedAd->OnAdFailedToLoad.Subscribe(*this,
                                           [this](const engine::AdError&) { StartCoroutine(RetryRewardedAd()); });
    rewardedAd->LoadAd(engine::AdRequest{});
}

engine::Routine Kro_AdsManager::RetryRewardedAd() {
    // Real seconds keep the retry running while game time is stopped or slowed.
    co_await engine::WaitForSecondsRealtime(kRewardedRetrySeconds);
    CreateAndLoadRewardedAd();
}

void Kro_AdsManager::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void Kro_AdsManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void Kro_AdsManager::ShowRectBannerBotLeft() {
    if (rectBannerViewBotLeft) rectBannerViewBotLeft->Show();
}

void Kro_AdsManager::HideRectBannerBotLeft() {
    if (rectBannerViewBotLeft) rectBannerViewBotLeft->Hide();
}

bool Kro_AdsManager::ShowLoadedInterstitial() {
    if (!interstitial || !interstitial->IsLoaded()) return false;
    interstitial->Show();
    return true;
}

bool Kro_AdsManager::ShowReadyNetworkB() {
    engine::AdNetworkB& network = engine::AdNetworkB::Current();
    if (!network.IsReady()) return false;
    network.Show();
    return true;
}

void Kro_AdsManager::ShowInter() {
    ShowLoadedInterstitial();
    RequestInterstitial();
}

void Kro_AdsManager::ShowAThenB() {
    // Returns early only when the interstitial was not loaded and network B showed instead, which
    // leaves the pending interstitial request alone. In the other cases, interstitial shown or
    // neither ready, a new one is requested.
    if (!ShowLoadedInterstitial() && ShowReadyNetworkB()) return;
    RequestInterstitial();
}

void Kro_AdsManager::ShowBThenA() {
    if (ShowReadyNetworkB()) return;
    ShowLoadedInterstitial();
    RequestInterstitial();
}

void Kro_AdsManager::ShowNetworkBAd() {
    engine::AdNetworkB& network = engine::AdNetworkB::Current();
    if (network.IsReady("video")) network.Show();
}

void Kro_AdsManager::ShowRewardedVideo(const engine::Object* owner, std::function<void()> closed) {
    if (!isRewardedReady) return;
    // The lambda holds its own copy of rewardFunction, so changing the vector while the video
    // plays does not alter what it pays.
    rewardedAd->OnUserEarnedReward.Subscribe(*this, [this, actions = rewardFunction](const engine::Reward& reward) {
        RewardedAd_OnUserEarnedReward(reward, actions);
    });
    if (owner && closed) rewardedAd->OnAdClosed.Subscribe(*owner, std::move(closed));
    rewardedAd->Show();
    // Cleared before the next request, so that a load completing during that call keeps the true
    // it sets.
    isRewardedReady = false;
    CreateAndLoadRewardedAd();
}

void Kro_AdsManager::RewardedAd_OnUserEarnedReward(const engine::Reward& /*reward*/,
                                                   const std::vector<std::function<void()>>& actions) {
    // The reward and the watched-video count are saved together.
    const engine::PreferenceBatch batch(engine::Prefs());
    // Paying comes first: RewardPayout measures balances around the actions alone, so nothing the
    // challenge count changes can enter the announced reward.
    RewardPayout::Pay(actions);
    AdsChallange();
}

void Kro_AdsManager::AdsChallange() { ChallengeLadder::watchAds.Count(); }
