/*
 * Follows an ad network organised by named placements, from initialisation through loading and
 * showing to the reload after each show. One helper fixes the latencies and notes the network's
 * events with their frames, so the tests compare whole histories. Calls only make requests:
 * results and errors are told on later frames, which is why each test steps the engine before it
 * looks. The last test also keeps the playbacks it is given and closes them as a viewer would.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Timeline.h"
#include "platform/services/AdNetworkB.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.1;

// Finished leaves the switch instead of returning in it, so the return below serves that case and
// every path yields a string.
std::string Name(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            break;
    }
    return "finished";
}

// A network with initialisation of 0.1 s, loads of 0.2 s and shows of 1 s (on 0.1 s frames),
// whose every notification is noted on `timeline`.
AdNetworkB& FollowedNetwork(Engine& engine, AdNetworkB::Settings settings, test::Timeline& timeline) {
    // These three overwrite whatever the caller passed, so a test chooses only probabilities,
    // placements and skipping, and the frame arithmetic is the same for all.
    settings.initializeLatencySeconds = 0.1;
    settings.loadLatencySeconds = 0.2;
    settings.showDurationSeconds = 1.0;
    AdNetworkB& network = engine.AddSystem(std::make_unique<AdNetworkB>(std::move(settings)));
    network.OnReady.Subscribe([&timeline](const std::string& id) { timeline.Note("ready " + id); });
    network.OnStarted.Subscribe([&timeline](const std::string& id) { timeline.Note("started " + id); });
    network.OnError.Subscribe([&timeline](const std::string& id, const std::string& message) {
        timeline.Note("error " + id + ": " + message);
    });
    network.OnFinished.Subscribe(
        [&timeline](const std::string& id, ShowResult result) { timeline.Note(Name(result) + " " + id); });
    return network;
}

// The result is decided by probabilities of 0 or 1, so no case depends on the seed. Even a show
// that will fail first reports that it started, and its result comes only at the end.
TEST(AdNetworkBTest, PlacementsLoadAfterInitialisationAndAShowEndsWithItsResult) {
    struct Case {
        double failProbability;
        double skipProbability;
        const char* result;
    };
    const Case cases[] = {{0.0, 0.0, "finished"}, {0.0, 1.0, "skipped"}, {1.0, 0.0, "failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Engine engine(EngineSettings{.frameSeconds = kFrame});
        test::Timeline timeline;
        AdNetworkB& network = FollowedNetwork(engine,
                                              {.fillProbability = 1.0,
                                               .skipProbability = c.skipProbability,
                                               .failProbability = c.failProbability,
                                               .placements = {"video"}},
                                              timeline);
        network.Initialize("1234567");
        EXPECT_FALSE(network.IsReady());
        engine.RunFor(0.3);  // initialised at frame 1, loaded at frame 3
        ASSERT_TRUE(network.IsReady());
        EXPECT_TRUE(network.IsReady("video"));
        EXPECT_EQ(network.gameId(), "1234567");

        network.Show();
        EXPECT_FALSE(network.IsReady());
        // Shown at frame 3, the video ends 10 frames later at 13. The placement then loads its
        // next video without being asked, in 2 more frames, so it is ready at 15, the last frame
        // run here.
        engine.RunFor(1.2);  // started at 4, ended at 13, ready again at 15
        EXPECT_EQ(timeline.entries, (std::vector<std::string>{"ready video@3", "started video@4",
                                                              std::string(c.result) + " video@13", "ready video@15"}));
        ASSERT_EQ(network.shows().size(), 1u);
        EXPECT_EQ(network.shows()[0].unit, "video");
    }
}

TEST(AdNetworkBTest, ShowingWhatIsNotReadyFailsLaterAndLoadRetriesAFailedFill) {
    Engine engine(EngineSettings{.frameSeconds = kFrame});
    test::Timeline timeline;
    AdNetworkB& network = FollowedNetwork(engine, {.fillProbability = 0.0}, timeline);
    // Initialize() comes after this call but does not rescue it: the show is refused on frame 1,
    // first as an error and then as a Failed result.
    network.Show("video");  // not initialised yet
    network.Initialize("1234567");
    engine.RunFor(0.3);
    network.Show("Rewarded_Android");
    network.Load("nonesuch");
    // Four notes exist by frame 3: the error and result of the early show, and one no-fill error
    // for each of the two default placements. The two calls just made add theirs on frame 4.
    EXPECT_EQ(timeline.entries.size(), 4u) << "nothing is told inside the call";
    engine.Step(kFrame);
    EXPECT_EQ(
        timeline.entries,
        (std::vector<std::string>{"error video: placement not ready@1", "failed video@1", "error video: no fill@3",
                                  "error Rewarded_Android: no fill@3", "error Rewarded_Android: placement not ready@4",
                                  "failed Rewarded_Android@4", "error nonesuch: unknown placement@4"}));
    EXPECT_TRUE(network.shows().empty());
}

}  // namespace

// The viewer may skip the default video from 0.3 s into it, not the rewarded placement, which
// plays to its rolled end; the skipped placement loads its next video.
TEST(AdNetworkBTest, ASkippableVideoEndsSkippedOnTheFrameAfterItsCloseAndARewardedOnePlaysWhole) {
    Engine engine(EngineSettings{.frameSeconds = kFrame});
    test::Timeline timeline;
    AdNetworkB& network = FollowedNetwork(
        engine, {.fillProbability = 1.0, .skippablePlacements = {"video"}, .skippableAfterSeconds = 0.3}, timeline);
    // Both shows overlap, so each playback is kept. They arrive in the order shown, the video at
    // index 0 and the rewarded one at index 1.
    std::vector<AdPlayback> playing;
    network.playbacks.started.AddListener([&playing](const AdPlayback& playback) { playing.push_back(playback); });
    network.playbacks.ended.AddListener(
        [&timeline](const AdPlayback& playback) { timeline.Note("ended " + playback.unit); });
    network.Initialize("1234567");
    engine.RunFor(0.3);
    network.Show("video");
    network.Show("Rewarded_Android");
    engine.RunFor(0.3);  // started at 4; 0.2 s in at frame 6
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_TRUE(playing[0].closable());
    EXPECT_FALSE(playing[1].closable());
    playing[0].close();  // too early
    engine.Step(kFrame);
    // The same call goes to both playbacks: the video accepts it, while the rewarded one, not
    // being skippable, ignores it and plays on to frame 13.
    for (const AdPlayback& playback : playing) playback.close();  // frame 7: 0.3 s in
    engine.RunFor(1.0);
    // The skip takes effect on frame 8 and the reload is counted from there, 8 + 2 = 10, not from
    // where the video would have ended. The rewarded placement reloads from 13 and is ready at 15.
    // In both, the result comes before the playback's end.
    EXPECT_EQ(timeline.entries,
              (std::vector<std::string>{"ready video@3", "ready Rewarded_Android@3", "started video@4",
                                        "started Rewarded_Android@4", "skipped video@8", "ended video@8",
                                        "ready video@10", "finished Rewarded_Android@13", "ended Rewarded_Android@13",
                                        "ready Rewarded_Android@15"}));
}
