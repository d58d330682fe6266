/*
 * Runs an ad network with configurable fill, latency and show length on an engine stepped by hand,
 * and checks which events its ads raise and on which frame. The ads are not handed the network, so
 * a test adds it to the engine first, then subscribes, loads, steps the engine and shows. Answers
 * arrive as events on later frames, and a Timeline stamps each note with its frame, so one
 * expected list checks both order and timing. Later tests fix the ad seed against the game's own
 * randomness and follow shows through the network's playback events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Timeline.h"
#include "platform/core/Random.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.1;

class AdNetworkATest : public ::testing::Test {
protected:
    // Latency 0.3 s and shows of 1 s, on 0.1 s frames.
    AdNetworkA& Network(double fillProbability, std::uint32_t seed = 7) {
        // The engine takes ownership and hands back a reference, which is valid as long as the
        // engine lives. Tests that only need the network to be present ignore the result.
        return engine.AddSystem(std::make_unique<AdNetworkA>(AdNetworkA::Settings{.seed = seed,
                                                                                  .fillProbability = fillProbability,
                                                                                  .loadLatencySeconds = 0.3,
                                                                                  .showDurationSeconds = 1.0,
                                                                                  .reward = {"gold", 100.0}}));
    }
    // Only ads passed here reach the timeline. The handlers capture this fixture, so they must not
    // run after the test object is gone.
    void Follow(FullScreenAd& ad) {
        ad.OnAdLoaded.Subscribe([this] { timeline.Note("loaded"); });
        ad.OnAdFailedToLoad.Subscribe([this](const AdError& error) { timeline.Note("failed " + error.message); });
        ad.OnAdOpening.Subscribe([this] { timeline.Note("opening"); });
        ad.OnAdClosed.Subscribe([this] { timeline.Note("closed"); });
    }

    // Being a fixture member, the engine outlives the ads, which are locals of the test bodies.
    // Frames of 0.1 s turn the 0.3 s latency into 3 frames and the 1 s show into 10.
    Engine engine{EngineSettings{.frameSeconds = kFrame}};
    test::Timeline timeline;
};

// The load is asked for at frame 1 and answered 3 frames later, at 4. The show is asked for after
// frame 4 has run, so its opening is heard at 5, while its second is counted from the request: 4 +
// 10 gives the close at 14.
TEST_F(AdNetworkATest, InterstitialLoadsAfterItsLatencyAndShowsForItsDuration) {
    AdNetworkA& network = Network(1.0);
    engine.Step(kFrame);  // frame 1
    InterstitialAd interstitial("pub-test/1000000001");
    Follow(interstitial);
    interstitial.LoadAd(AdRequest{});
    interstitial.LoadAd(AdRequest{});  // already loading: no second answer
    EXPECT_FALSE(interstitial.IsLoaded());
    engine.RunFor(0.3);  // frames 2-4
    ASSERT_TRUE(interstitial.IsLoaded());

    interstitial.Show();
    EXPECT_FALSE(interstitial.IsLoaded()) << "used up by its show";
    // The show is recorded inside the Show() call, under the current frame 4, one frame before the
    // ad reports that it opened.
    ASSERT_EQ(network.shows().size(), 1u);
    EXPECT_EQ(network.shows()[0].format, "interstitial");
    EXPECT_EQ(network.shows()[0].unit, "pub-test/1000000001");
    EXPECT_EQ(network.shows()[0].frame, 4);
    engine.RunFor(1.0);  // frames 5-14
    EXPECT_EQ(timeline.entries, (std::vector<std::string>{"loaded@4", "opening@5", "closed@14"}));
}

TEST_F(AdNetworkATest, UnfilledLoadFailsAndAShowOfItDoesNothing) {
    AdNetworkA& network = Network(0.0);
    InterstitialAd interstitial("pub-test/1000000001");
    Follow(interstitial);
    interstitial.LoadAd(AdRequest{});
    // The load starts at frame 0, so the failure comes at frame 3, after the same latency a filled
    // load would take. Running on to frame 5 would reveal a second answer.
    engine.RunFor(0.5);
    EXPECT_EQ(timeline.entries, (std::vector<std::string>{"failed No fill@3"}));

    LogCapture log;
    interstitial.Show();
    // Twice the length of a show, so one that had started would have added both its opening and
    // its close to the single entry.
    engine.RunFor(2.0);
    EXPECT_EQ(timeline.entries.size(), 1u);
    EXPECT_TRUE(network.shows().empty());
    EXPECT_TRUE(log.Contains("shown before it loaded"));
}

// The show must not depend on the ad object that began it: its handlers still hear the opening,
// reward and close after that object has been replaced. The reward comes before the close, both on
// frame 13, which is 3 + 10.
TEST_F(AdNetworkATest, RewardIsEarnedAtTheEndOfTheShowEvenAfterTheAdIsReplaced) {
    Network(1.0);
    auto rewarded = std::make_unique<RewardedAd>("pub-test/1000000002");
    Follow(*rewarded);
    rewarded->OnUserEarnedReward.Subscribe([this](const Reward& reward) {
        timeline.Note("earned " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
    });
    rewarded->LoadAd(AdRequest{});
    engine.RunFor(0.3);
    ASSERT_TRUE(rewarded->IsLoaded());

    rewarded->Show();
    rewarded = std::make_unique<RewardedAd>("pub-test/1000000002");  // the next one loads while it plays
    // This second ad is not followed, so its own load, which completes during the show, adds
    // nothing to the expected list.
    rewarded->LoadAd(AdRequest{});
    engine.RunFor(1.0);
    EXPECT_EQ(timeline.entries, (std::vector<std::string>{"loaded@3", "opening@4", "earned gold 100@13", "closed@13"}));
}

TEST_F(AdNetworkATest, HandlersOfADestroyedOwnerAreDropped) {
    Network(1.0);
    InterstitialAd interstitial("pub-test/1000000001");
    GameObject* owner = GameObject::Create("manager");
    int calls = 0;
    // Passing an owner ties the handler to that object's life. Once the owner is destroyed the
    // load still succeeds, but the handler is not called and the subscriber count falls to 0.
    interstitial.OnAdLoaded.Subscribe(*owner, [&calls] { ++calls; });
    Object::Destroy(owner);
    interstitial.LoadAd(AdRequest{});
    engine.RunFor(0.5);
    EXPECT_TRUE(interstitial.IsLoaded());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(interstitial.OnAdLoaded.subscriberCount(), 0u);
}

TEST_F(AdNetworkATest, BannerIsOnScreenOnceLoadedUntilHiddenAndReleaseCancelsItsLoad) {
    Network(1.0);
    BannerView top("pub-test/1000000003", AdSize::Banner(), AdPosition::Top);
    top.LoadAd(AdRequest{});
    // Visible and on screen are separate states: a banner wants to be shown from the start, but is
    // on screen only when it has also loaded. Hiding keeps the loaded ad, so Show() brings it back
    // without another load.
    EXPECT_TRUE(top.isVisible());
    EXPECT_FALSE(top.isOnScreen());
    engine.RunFor(0.3);
    EXPECT_TRUE(top.isOnScreen());
    top.Hide();
    EXPECT_FALSE(top.isOnScreen());
    top.Show();
    EXPECT_TRUE(top.isOnScreen());

    BannerView rect("pub-test/1000000003", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    int loads = 0;
    rect.OnAdLoaded.Subscribe([&loads] { ++loads; });
    rect.LoadAd(AdRequest{});
    // Destroyed while its load is pending: no loaded event follows in the 5 frames run, more than
    // the 3 a load takes, and a later Show() does not bring the banner back.
    rect.Destroy();
    rect.Show();
    engine.RunFor(0.5);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(rect.isOnScreen());
    EXPECT_EQ(rect.size(), (AdSize{300, 250}));
}

TEST_F(AdNetworkATest, InitializationCompletesOnALaterFrame) {
    AdNetworkA& network = Network(1.0);
    bool done = false;
    network.Initialize([&done] { done = true; });
    EXPECT_FALSE(network.isInitialized());
    engine.RunFor(0.5);
    EXPECT_TRUE(done);
    EXPECT_TRUE(network.isInitialized());
}

// Loads twenty interstitials at half fill; returns which filled, and the game's next random draw.
std::pair<std::vector<bool>, int> FillPattern(std::uint32_t adSeed) {
    // The game's seed is the same in each call, so the draw returned at the end can differ only if
    // the ads took numbers from the game's generator.
    Engine engine(EngineSettings{.seed = 3});
    engine.AddSystem(std::make_unique<AdNetworkA>(AdNetworkA::Settings{.seed = adSeed, .fillProbability = 0.5}));
    // Holds the ads until their answers are in, since the fills are read from the ads themselves
    // after the run.
    std::vector<std::unique_ptr<InterstitialAd>> ads;
    for (int i = 0; i < 20; ++i) {
        ads.push_back(std::make_unique<InterstitialAd>("pub-test/1000000001"));
        ads.back()->LoadAd(AdRequest{});
    }
    engine.RunFor(2.0);
    std::vector<bool> filled;
    for (const auto& ad : ads) filled.push_back(ad->IsLoaded());
    return {filled, Random::Range(0, 1000000)};
}

// The first value of each pair must follow the ad seed and the second must not: seeds 11 and 12
// give different fills but the same game draw.
TEST(AdNetworkASeed, TheSameSeedGivesTheSameFillsAndAdsNeverShiftTheGamesRandomness) {
    const auto first = FillPattern(11);
    EXPECT_EQ(FillPattern(11), first);
    const auto other = FillPattern(12);
    EXPECT_NE(other.first, first.first);
    EXPECT_EQ(other.second, first.second);
}

}  // namespace

namespace {

// Every show of the network on `timeline`, as whoever draws them sees it.
void FollowPlaybacks(AdNetworkA& network, test::Timeline& timeline, AdPlayback& last) {
    // Keeps a copy of the playback, so the test can ask whether it is closable and call close() on
    // later frames, after this handler has returned.
    network.playbacks.started.AddListener([&timeline, &last](const AdPlayback& playback) {
        last = playback;
        timeline.Note("started " + playback.format);
    });
    network.playbacks.ended.AddListener(
        [&timeline](const AdPlayback& playback) { timeline.Note("ended " + playback.format); });
}

}  // namespace

// An interstitial may be closed from 0.4 s into its 1 s show, on the frame after the close; a
// rewarded video plays whole and pays.
TEST_F(AdNetworkATest, ShowsAreAnnouncedAndOnlyAnInterstitialClosesEarly) {
    struct Case {
        bool rewarded;
        std::vector<std::string> timeline;
    };
    const Case cases[] = {
        {false, {"opening@5", "started interstitial@5", "closed@10", "ended interstitial@10"}},
        {true, {"opening@5", "started rewarded@5", "earned gold 100@14", "closed@14", "ended rewarded@14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewarded ? "rewarded" : "interstitial");
        // Shadows the fixture's engine, so each case starts again from frame 0 and both can expect
        // their opening at frame 5.
        Engine engine{EngineSettings{.frameSeconds = kFrame}};
        AdNetworkA& network =
            engine.AddSystem(std::make_unique<AdNetworkA>(AdNetworkA::Settings{.fillProbability = 1.0,
                                                                               .loadLatencySeconds = 0.3,
                                                                               .showDurationSeconds = 1.0,
                                                                               .interstitialClosableAfterSeconds = 0.4,
                                                                               .reward = {"gold", 100.0}}));
        test::Timeline timeline;
        AdPlayback playback;
        FollowPlaybacks(network, timeline, playback);
        std::unique_ptr<FullScreenAd> ad;
        if (c.rewarded) {
            auto rewarded = std::make_unique<RewardedAd>("pub-test/1000000002");
            rewarded->OnUserEarnedReward.Subscribe([&timeline](const Reward& reward) {
                timeline.Note("earned " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
            });
            ad = std::move(rewarded);
        } else {
            ad = std::make_unique<InterstitialAd>("pub-test/1000000001");
        }
        ad->OnAdOpening.Subscribe([&timeline] { timeline.Note("opening"); });
        ad->OnAdClosed.Subscribe([&timeline] { timeline.Note("closed"); });
        engine.Step(kFrame);
        ad->LoadAd(AdRequest{});
        engine.RunFor(0.3);
        ad->Show();
        engine.Step(kFrame);  // opened: frame 5
        EXPECT_EQ(playback.durationSeconds, 1.0);
        EXPECT_EQ(playback.closable(), !c.rewarded);
        // At frame 5 the show has only just opened. A close this early is dropped, not kept until
        // the 0.4 s have passed; otherwise the interstitial would end before frame 10.
        playback.close();  // too early for either
        engine.RunFor(0.4);
        playback.close();  // frame 9: 0.4 s in
        // Runs from frame 9 to 19, past frame 14 where the rewarded show ends by itself, so both
        // cases finish with nothing playing.
        engine.RunFor(1.0);
        EXPECT_EQ(timeline.entries, c.timeline);
        EXPECT_EQ(network.playbacks.playing(), 0u);
    }
}
