#pragma once
// Kro_AdsManager: the one place that talks to the two ad networks. It lives for the whole run,
// survives scene loads and is reached through Instance(). It owns network A's top banner,
// bottom-left rectangle banner, interstitial and rewarded video, and asks network B for its
// full-screen videos.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/AdPosition.h"
#include "platform/services/AdSize.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/Reward.h"
#include "platform/services/RewardedAd.h"

class Kro_AdsManager : public engine::Component {
public:
    // The ad-unit ids of network A (publisher / ten-digit unit) and the game id of network B.
    struct Settings {
        std::string bannerID = "pub-0000000000000000/1000000001";
        std::string interstitialID = "pub-0000000000000000/1000000002";
        std::string rewardedAdID = "pub-0000000000000000/1000000003";
        std::string networkBGameId = "1000001";
    };

    // A rewarded video that failed to load is asked for again after this many real seconds.
    static constexpr float kRewardedRetrySeconds = 30.0f;

    Kro_AdsManager();
    explicit Kro_AdsManager(Settings settings);

    // The single manager: found among the loaded objects or created from "AdsManager".
    static Kro_AdsManager* Instance();

    void Awake() override;
    void Start() override;

    void RequestBanner();
    void RequestRectBannerBotLeft();
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();

    void ShowBanner();
    void HideBanner();
    void ShowRectBannerBotLeft();
    void HideRectBannerBotLeft();

    void ShowInter();
    void ShowAThenB();
    void ShowBThenA();
    void ShowNetworkBAd();
    // Shows the loaded rewarded video; without one it does nothing. The actions in
    // rewardFunction now are this video's reward, paid once it has been watched to its end
    // (a video shown meanwhile pays its own). `closed` runs, while `owner` lives, when the
    // video has closed.
    void ShowRewardedVideo(const engine::Object* owner = nullptr, std::function<void()> closed = {});

    void Interstitial_OnAdLoaded() {}
    void RewardedAd_OnAdLoaded() { isRewardedReady = true; }
    void RewardedAd_OnUserEarnedReward(const engine::Reward& reward, const std::vector<std::function<void()>>& actions);
    void RewardedAd_OnAdClosed() {}
    void AdsChallange();

    static inline engine::Ref<Kro_AdsManager> _instance;

    std::unique_ptr<engine::BannerView> bannerView;
    std::unique_ptr<engine::BannerView> rectBannerViewBotLeft;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    std::unique_ptr<engine::RewardedAd> rewardedAd;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedAdID;
    std::string networkBGameId;
    std::vector<std::function<void()>> rewardFunction;
    bool isRewardedReady = false;

private:
    void ReplaceBanner(std::unique_ptr<engine::BannerView>& view, engine::AdSize size, engine::AdPosition position);
    // Shows network A's interstitial if it has loaded; returns whether it did.
    bool ShowLoadedInterstitial();
    // Shows network B's default placement if it is ready; returns whether it did.
    static bool ShowReadyNetworkB();
    engine::Routine RetryRewardedAd();
};
