/*
 * Checks which network shows an ad, when a new one is requested, how banners are placed and
 * switched, when a rewarded video pays, and that a single manager lives through scene loads. Most
 * tests get a running manager from StartedManager, call one of its operations, and compare the
 * shows recorded by both networks; waits are added where a load or a show has to end. The fallback
 * rules are table-driven, one row for each combination of operation and loaded networks.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdsManagerFixture.h"
#include "monetisation/InitializeAds.h"
#include "monetisation/Test.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

namespace {

using Operation = void (Kro_AdsManager::*)();

// The fills are 1 or 0 and so decide which network has an ad ready. The field
// interstitialRequested says whether the operation must leave a new interstitial object in the
// manager.
struct FallbackCase {
    const char* name;
    Operation operation;
    double fillA;
    double fillB;
    std::size_t shownByA;
    std::size_t shownByB;
    bool interstitialRequested;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const FallbackCase& c, std::ostream* out) { *out << c.name; }

class InterstitialFallback : public AdsManagerFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(InterstitialFallback, ShowsFromTheRightNetworkAndRequestsANewInterstitialOnlyWhenItShould) {
    const FallbackCase& c = GetParam();
    Kro_AdsManager& manager = StartedManager(c.fillA, c.fillB);
    // Confirms the starting state the row stands for; without it a row could pass for the wrong
    // reason.
    ASSERT_EQ(manager.interstitial->IsLoaded(), c.fillA == 1.0);
    ASSERT_EQ(networkB->IsReady(), c.fillB == 1.0);
    // Kept only to compare addresses. A request replaces the object, so this pointer must not be
    // dereferenced after the operation.
    const engine::InterstitialAd* before = manager.interstitial.get();

    (manager.*c.operation)();

    // No frame runs between the operation and these checks, so the show and the replacement have
    // to happen within the call itself.
    EXPECT_EQ(networkA->shows().size(), c.shownByA);
    EXPECT_EQ(networkB->shows().size(), c.shownByB);
    EXPECT_EQ(manager.interstitial.get() != before, c.interstitialRequested);
    // Longer than the 0.3 s load: where network A fills, a replacement is loaded by now, and where
    // it does not, the interstitial stays unloaded.
    engine.RunFor(0.5);
    EXPECT_EQ(manager.interstitial->IsLoaded(), c.fillA == 1.0) << "a shown interstitial is replaced by one that loads";
}

// When A is tried and has nothing, B covers for it without a new request if it can (AThenB_OnlyB);
// if B is empty too, a new interstitial is requested. Inter_NothingLoaded has B ready and still
// expects no show, as ShowInter does not fall back. The plain NetworkB rows leave A's interstitial
// alone even when B is not ready.
INSTANTIATE_TEST_SUITE_P(
    Kro_AdsManager, InterstitialFallback,
    ::testing::Values(FallbackCase{"AThenB_BothLoaded", &Kro_AdsManager::ShowAThenB, 1, 1, 1, 0, true},
                      FallbackCase{"AThenB_OnlyB", &Kro_AdsManager::ShowAThenB, 0, 1, 0, 1, false},
                      FallbackCase{"AThenB_Neither", &Kro_AdsManager::ShowAThenB, 0, 0, 0, 0, true},
                      FallbackCase{"BThenA_BothLoaded", &Kro_AdsManager::ShowBThenA, 1, 1, 0, 1, false},
                      FallbackCase{"BThenA_OnlyA", &Kro_AdsManager::ShowBThenA, 1, 0, 1, 0, true},
                      FallbackCase{"BThenA_Neither", &Kro_AdsManager::ShowBThenA, 0, 0, 0, 0, true},
                      FallbackCase{"Inter_Loaded", &Kro_AdsManager::ShowInter, 1, 1, 1, 0, true},
                      FallbackCase{"Inter_NothingLoaded", &Kro_AdsManager::ShowInter, 0, 1, 0, 0, true},
                      FallbackCase{"NetworkB_Ready", &Kro_AdsManager::ShowNetworkBAd, 1, 1, 0, 1, false},
                      FallbackCase{"NetworkB_NotReady", &Kro_AdsManager::ShowNetworkBAd, 1, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerFixture, NetworkBIsStartedWithTheGameIdSetting) {
    StartedManager(1, 1);
    EXPECT_TRUE(networkB->isInitialized());
    EXPECT_EQ(networkB->gameId(), "1234567");
    EXPECT_TRUE(networkA->isInitialized());
}

// Both banners use the same ad unit and differ in size and position. After start-up the top one is
// on screen and the rectangle is not, and each call may change just its own banner.
TEST_F(AdsManagerFixture, BannersSitAtTheirPositionsAndShowAndHideOneByOne) {
    Kro_AdsManager& manager = StartedManager(1, 1);
    engine::BannerView& top = *manager.bannerView;
    engine::BannerView& rect = *manager.rectBannerViewBotLeft;
    EXPECT_EQ(top.position(), engine::AdPosition::Top);
    EXPECT_EQ(top.size(), engine::AdSize::Banner());
    EXPECT_EQ(top.adUnitId(), "pub-test/1000000001");
    EXPECT_EQ(rect.position(), engine::AdPosition::BottomLeft);
    EXPECT_EQ(rect.size(), engine::AdSize::MediumRectangle());
    EXPECT_EQ(rect.adUnitId(), "pub-test/1000000001");
    EXPECT_TRUE(top.isOnScreen()) << "the top banner is not hidden at start-up";
    EXPECT_FALSE(rect.isOnScreen());

    manager.ShowRectBannerBotLeft();
    EXPECT_TRUE(rect.isOnScreen());
    manager.HideBanner();
    EXPECT_FALSE(top.isOnScreen());
    EXPECT_TRUE(rect.isOnScreen());
    manager.HideRectBannerBotLeft();
    manager.ShowBanner();
    EXPECT_TRUE(top.isOnScreen());
    EXPECT_FALSE(rect.isOnScreen());
}

TEST_F(AdsManagerFixture, TestComponentReachesTheManagerOfTheSameRole) {
    Kro_AdsManager& manager = StartedManager(1, 1);
    ::Test* buttons = engine::GameObject::Create("Test")->AddComponent<::Test>();  // the game's, not gtest's
    // These two calls reverse the start-up state of both banners, so a call that failed to reach
    // the manager would show.
    buttons->HideBanner();
    buttons->ShowBannerLeft();
    EXPECT_FALSE(manager.bannerView->isVisible());
    EXPECT_TRUE(manager.rectBannerViewBotLeft->isVisible());
    buttons->ShowBanner();
    EXPECT_TRUE(manager.bannerView->isVisible());
    buttons->ShowInter();
    buttons->ShowNetworkBAd();
    ASSERT_EQ(networkA->shows().size(), 1u);
    EXPECT_EQ(networkA->shows()[0].format, "interstitial");
    EXPECT_EQ(networkB->shows().size(), 1u);
}

TEST_F(AdsManagerFixture, RewardedVideoPaysItsActionsOnlyOnceWatchedToTheEnd) {
    Kro_AdsManager& manager = StartedManager(1, 1);
    ASSERT_TRUE(manager.isRewardedReady);
    // Two actions for one video: both must run, while the challenge count below goes up by 1 and
    // not by 2.
    manager.rewardFunction = {
        [] { engine::Prefs().SetInt(Keys::TotalGold, engine::Prefs().GetInt(Keys::TotalGold) + 100); },
        [] { engine::Prefs().SetInt(Keys::TotalGrenades, 1); }};

    manager.ShowRewardedVideo();
    // The first call used up the loaded video, so this one must be ignored; the single recorded
    // show below depends on it.
    manager.ShowRewardedVideo();  // the next video has not loaded yet
    EXPECT_FALSE(manager.isRewardedReady);
    // At 0.5 s the replacement is loaded and the 1 s show is still running, which is the moment to
    // check that nothing has been paid yet.
    engine.RunFor(0.5);
    EXPECT_TRUE(manager.isRewardedReady) << "the next video loads while this one plays";
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 0) << "nothing is paid before the video ends";
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_watchads), 0);

    engine.RunFor(1.0);
    ASSERT_EQ(networkA->shows().size(), 1u);
    EXPECT_EQ(networkA->shows()[0].format, "rewarded");
    EXPECT_EQ(networkA->shows()[0].unit, "pub-test/1000000003");
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 100);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGrenades), 1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_watchads), 1) << "each earned video counts once";
}

TEST_F(AdsManagerFixture, RewardedVideoThatNeverLoadedShowsAndPaysNothing) {
    Kro_AdsManager& manager = StartedManager(0, 1);
    int paid = 0;
    manager.rewardFunction = {[&paid] { ++paid; }};
    manager.ShowRewardedVideo();
    engine.RunFor(2.0);
    EXPECT_TRUE(networkA->shows().empty());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_watchads), 0);
}

TEST_F(AdsManagerFixture, RewardedVideoThatFailedToLoadIsAskedForAgainAfterThirtyRealSeconds) {
    Kro_AdsManager& manager = StartedManager(0, 0);
    // Used just for its address: a retry puts a new object in the manager, so a changed pointer
    // means that a new load was requested.
    const engine::RewardedAd* failed = manager.rewardedAd.get();
    engine::Time::SetTimeScale(0.0001f);  // a frozen game still retries
    // StartedManager ran for 1.5 s and the load failed early in that time, so a little over a
    // second of the wait is already behind. This check therefore falls shortly before the retry is
    // due, and the one after 2 more seconds falls shortly after it.
    engine.RunFor(Kro_AdsManager::kRewardedRetrySeconds - 2.0);
    EXPECT_EQ(manager.rewardedAd.get(), failed);
    engine.RunFor(2.0);
    EXPECT_NE(manager.rewardedAd.get(), failed);
}

TEST_F(AdsManagerFixture, InstanceIsCreatedOnceAndSurvivesSceneLoadsWhileLaterCopiesDestroyThemselves) {
    AddNetworks(1, 1);
    engine::SceneManager::Register("MainMenu",
                                   [] { engine::GameObject::Create("Boot")->AddComponent<InitializeAds>(); });
    // This scene brings its own manager as well as the component that asks for one, so both ways
    // of ending up with a second manager are tried while the first is alive.
    engine::SceneManager::Register("Survival", [] {
        engine::GameObject::Create("AdsManager")->AddComponent<Kro_AdsManager>();
        engine::GameObject::Create("Boot")->AddComponent<InitializeAds>();
    });

    engine::SceneManager::LoadScene("MainMenu");
    engine.Step(kFrame);
    // A Ref rather than a raw pointer, so that it can be tested after the scene load to see
    // whether the object still exists.
    const engine::Ref<Kro_AdsManager> first = Kro_AdsManager::_instance;
    ASSERT_TRUE(first) << "InitializeAds creates the manager when its scene is built";
    EXPECT_EQ(Kro_AdsManager::Instance(), first.Get());

    engine::SceneManager::LoadScene("Survival");
    // Gives the copy from the new scene time to remove itself, and is also long enough for a 0.3 s
    // load to be answered.
    engine.RunFor(1.0);
    ASSERT_TRUE(first) << "the first manager outlives the load";
    const auto managers = engine::GameObject::FindObjectsOfType<Kro_AdsManager>();
    // The count alone would also hold if the newer copy had won, so the survivor is compared with
    // the first manager as well.
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], first.Get());
    EXPECT_EQ(Kro_AdsManager::Instance(), first.Get());
    EXPECT_EQ(networkA->shows().size(), 0u);
    EXPECT_TRUE(first->isRewardedReady);
}

}  // namespace
