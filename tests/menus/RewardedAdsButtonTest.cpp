/*
 * Exercises a rewarded button that talks to ad network B directly, with no ads manager between
 * them. Each test starts the network with a chosen fill and outcome, adds one or more buttons,
 * clicks or shows a video, and runs the engine past the end of the show before reading gold, items
 * and the video count from the preferences. StartNetwork comes before AddButton, which leaves time
 * for the first loads to be answered. Time is simulated in 0.1 s frames, so the waits are built
 * from the load and show constants plus a frame or two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menus/RewardedAdsButton.h"
#include "platform/core/Engine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdNetworkB.h"
#include "platform/ui/Text.h"
#include "profile/ProfileKeys.h"
#include "support/CommitRecordingStore.h"
#include "support/FreshConstants.h"

namespace {

constexpr double kFrame = 0.1;
constexpr double kLoad = 0.3;
constexpr double kShow = 1.0;

// Network B alone, started: loads take 0.3 s and shows 1 s, with the given fill and outcome.
class RewardedAdsButtonTest : public ::testing::Test {
protected:
    // Instance is static and would otherwise still refer to a button of the previous test; the
    // constants and preferences are replaced for the same reason.
    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        RewardedAdsButton::Instance = nullptr;
    }

    // The skip and fail probabilities are exactly 0 or 1, so the outcome of a show follows from
    // the argument and not from the seed. With a fill of 1 loads succeed, with 0 they end in
    // OnError, which is counted per placement.
    void StartNetwork(double fill, engine::ShowResult outcome = engine::ShowResult::Finished) {
        network = &engine.AddSystem(std::make_unique<engine::AdNetworkB>(
            engine::AdNetworkB::Settings{.seed = 5,
                                         .fillProbability = fill,
                                         .initializeLatencySeconds = 0.1,
                                         .loadLatencySeconds = kLoad,
                                         .showDurationSeconds = kShow,
                                         .skipProbability = outcome == engine::ShowResult::Skipped ? 1.0 : 0.0,
                                         .failProbability = outcome == engine::ShowResult::Failed ? 1.0 : 0.0}));
        network->Initialize("1234567");
        network->OnError.Subscribe([this](const std::string& id, const std::string&) { ++loadErrors[id]; });
        // One second covers the 0.1 s initialisation and a 0.3 s load, so a click right after
        // AddButton already has its answer.
        engine.RunFor(1.0);
    }

    // A button with its message panel, started by one frame.
    RewardedAdsButton& AddButton(std::vector<std::function<void()>> actions,
                                 std::string placement = "Rewarded_Android") {
        // The fields are filled in before the single frame, so the component has its actions,
        // placement and panel when it starts. The fixture's button and message are overwritten on
        // each call; a test with several buttons must keep its own pointer to the earlier ones.
        engine::GameObject* object = engine::GameObject::Create("RewardedButton");
        button = object->AddComponent<engine::Button>();
        auto* rewarded = object->AddComponent<RewardedAdsButton>();
        rewarded->RewadFunction = std::move(actions);
        rewarded->myPlacementId = std::move(placement);
        engine::GameObject* panel = engine::GameObject::Create("Dialogue", &object->transform());
        message = engine::GameObject::Create("Message", &panel->transform())->AddComponent<engine::Text>();
        panel->SetActive(false);
        rewarded->dialoguePanel = panel;
        engine.Step(kFrame);
        return *rewarded;
    }

    static int Stored(std::string_view key) { return engine::Prefs().GetInt(key, 0); }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    engine::AdNetworkB* network = nullptr;
    engine::Button* button = nullptr;
    engine::Text* message = nullptr;
    std::map<std::string, int> loadErrors;
};

TEST_F(RewardedAdsButtonTest, AWatchedVideoPaysEveryActionAndCountsTowardTheVideoChallenges) {
    StartNetwork(1.0);
    AddButton({RewardedAdsButton::GoldReward, RewardedAdsButton::GrenadeReward, RewardedAdsButton::MedkitReward,
               RewardedAdsButton::CashReward, RewardedAdsButton::HealthReward, RewardedAdsButton::UpdateStatuses});
    // A starting balance of 1000 shows that the reward is added to what is stored: 1000 + 200 =
    // 1200.
    engine::Prefs().SetInt(Keys::TotalGold, 1000);
    ASSERT_TRUE(button->Click());
    ASSERT_EQ(network->shows().size(), 1u);
    EXPECT_EQ(network->shows()[0].unit, "Rewarded_Android");
    EXPECT_EQ(Stored(Keys::TotalGold), 1000) << "nothing is paid before the video ends";

    // Two frames beyond the 1 s show, so that the finish has been delivered. Cash, checked below,
    // starts from an absent key and ends at 300.
    engine.RunFor(kShow + 0.2);
    EXPECT_EQ(Stored(Keys::TotalGold), 1200);
    EXPECT_EQ(Stored(Keys::TotalGrenades), 1);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 1);
    EXPECT_EQ(Stored(Keys::TotalCash), 300);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), 1);
}

// Killed between the reward and the count, a player would be paid without the video counting.
TEST_F(RewardedAdsButtonTest, AWatchedVideosRewardsAndItsCountAreSavedTogether) {
    // Takes the place of the store from SetUp, before the network and the button exist, so that
    // the writes of the whole run go through it.
    const test::CommitRecordingStore& store = test::CommitRecordingStore::Install();
    StartNetwork(1.0);
    AddButton({RewardedAdsButton::GoldReward, RewardedAdsButton::CashReward});
    ASSERT_TRUE(button->Click());
    engine.RunFor(kShow + 0.2);
    // The whole set is compared: a key missing from the save that holds the gold fails the test,
    // and so does an extra one.
    EXPECT_EQ(store.KeysSavedWith(Keys::TotalGold),
              (std::set<std::string>{std::string(Keys::TotalGold), std::string(Keys::TotalCash),
                                     std::string(Keys::Chlng_watchads)}));
}

// One row of the outcome table. The field videosCounted is 0 or 1, and an empty warning means that
// none may be logged.
struct OutcomeCase {
    const char* name;
    engine::ShowResult outcome;
    bool withActions;
    int gold;
    int videosCounted;
    const char* warning;
};

class RewardedAdsOutcomeTest : public RewardedAdsButtonTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RewardedAdsOutcomeTest, OnlyAVideoWatchedToTheEndPaysAndCounts) {
    const OutcomeCase& c = GetParam();
    StartNetwork(1.0, c.outcome);
    // With two videos already counted, one more completes the stage: the count returns to 0 and
    // Chlng(3) becomes 1. A skipped or failed video leaves them at 2 and 0, so the two checks
    // together tell a completed stage from a lost count.
    engine::Prefs().SetInt(Keys::Chlng_watchads, 2);
    AddButton(c.withActions ? std::vector<std::function<void()>>{RewardedAdsButton::GoldReward}
                            : std::vector<std::function<void()>>{});
    // Capturing starts after the set-up, so the count covers just the click and the video.
    engine::LogCapture log;
    ASSERT_TRUE(button->Click());
    engine.RunFor(kShow + 0.2);
    EXPECT_EQ(Stored(Keys::TotalGold), c.gold);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), c.videosCounted == 1 ? 0 : 2) << "the third video completes the stage";
    EXPECT_EQ(Stored(Keys::Chlng(3)), c.videosCounted);
    // Both warnings begin with this text, so counting it proves that one warning was logged and
    // not two; the full text is checked separately below.
    EXPECT_EQ(log.Count("The ad did not finish"), *c.warning ? 1 : 0);
    if (*c.warning) {
        EXPECT_TRUE(log.Contains(c.warning));
    }
}

// The row without actions separates paying from counting: the video adds no gold but still counts
// toward the challenge.
INSTANTIATE_TEST_SUITE_P(Results, RewardedAdsOutcomeTest,
                         ::testing::Values(OutcomeCase{"Finished", engine::ShowResult::Finished, true, 200, 1, ""},
                                           OutcomeCase{"FinishedWithoutActions", engine::ShowResult::Finished, false, 0,
                                                       1, ""},
                                           OutcomeCase{"Skipped", engine::ShowResult::Skipped, true, 0, 0,
                                                       "The ad did not finish due to an Skup."},
                                           OutcomeCase{"Failed", engine::ShowResult::Failed, true, 0, 0,
                                                       "The ad did not finish due to an error."}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three buttons share one network, two of them on the same placement, so the placement id alone
// cannot decide who is paid. Payment has to depend on which button started the show.
TEST_F(RewardedAdsButtonTest, AButtonPaysOnlyForTheVideoItStarted) {
    StartNetwork(1.0);
    AddButton({RewardedAdsButton::GoldReward});
    // The next AddButton call replaces the fixture's pointer, so the gold button is kept here for
    // the later clicks.
    engine::Button* goldButton = button;
    AddButton({RewardedAdsButton::GrenadeReward});
    const RewardedAdsButton& medkit = AddButton({RewardedAdsButton::MedkitReward}, "video");
    EXPECT_EQ(RewardedAdsButton::Instance.Get(), &medkit) << "the last button started";

    network->Show("video");  // the ad manager's full-screen video between screens
    engine.RunFor(kShow + 0.2);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 0) << "a video the button did not start pays nothing";

    ASSERT_TRUE(goldButton->Click());
    engine.RunFor(kShow + 0.2);
    EXPECT_EQ(Stored(Keys::TotalGold), 200);
    EXPECT_EQ(Stored(Keys::TotalGrenades), 0) << "the other button on the same placement";
    EXPECT_EQ(Stored(Keys::TotalMedkits), 0);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), 1);

    // The placement was used up by the last show; 0.4 s leaves room for its 0.3 s load before the
    // button is clicked again.
    engine.RunFor(kLoad + 0.1);
    ASSERT_TRUE(goldButton->Click());
    engine.RunFor(kShow + 0.2);
    EXPECT_EQ(Stored(Keys::TotalGold), 400) << "the next video of the same button pays again";
}

TEST_F(RewardedAdsButtonTest, WithoutAReadyVideoEachClickShowsTheMessageAndAsksForALoad) {
    StartNetwork(0.0);
    AddButton({RewardedAdsButton::GoldReward});
    // Start-up has already produced load errors or none at all; taking the number now lets the
    // final check count just those caused by the two clicks.
    const int initialAnswers = loadErrors["Rewarded_Android"];
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(message->gameObject().transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(message->text, "NO REWARDED AD AVALIBLE, CHECK YOUR INTERNET CONNECTION!!");
    engine.RunFor(1.0);
    ASSERT_TRUE(button->Click());
    // This is 2.5 s after the first click but 1.5 s after the second. If the second click did not
    // restart the 2 s wait, the panel would be closed by now.
    engine.RunFor(1.5);
    EXPECT_TRUE(message->gameObject().transform().parent()->gameObject().activeSelf())
        << "the message stays for 2 s after the last click";
    // Now 2.1 s after the second click, so the restarted wait has run out.
    engine.RunFor(0.6);
    EXPECT_FALSE(message->gameObject().transform().parent()->gameObject().activeSelf());
    // Each of the two clicks asked for one load, and with a fill of 0 each load came back as one
    // error.
    EXPECT_EQ(loadErrors["Rewarded_Android"], initialAnswers + 2);
    EXPECT_TRUE(network->shows().empty());
    EXPECT_EQ(Stored(Keys::TotalGold), 0);
}

TEST_F(RewardedAdsButtonTest, AButtonOnAnotherPlacementLoadsItsOwnAndTurnsInteractableWhenItIsReady) {
    StartNetwork(1.0);
    RewardedAdsButton& rewarded = AddButton({RewardedAdsButton::GoldReward}, "video");
    network->Show("video");
    // Halfway through the show the placement is in use and nothing is ready on it, which is the
    // state the button has to recover from.
    engine.RunFor(kShow / 2);
    button->interactable = false;
    // Called directly, because the button was just made non-interactable and a click would not
    // reach the component.
    rewarded.ShowRewardedVideo();  // the placement is on screen, not ready
    EXPECT_EQ(message->text, "NO REWARDED AD AVALIBLE, CHECK YOUR INTERNET CONNECTION!!");
    // That makes 0.9 s since the show began, with 0.1 s still to run. The video that is ready now
    // therefore comes from the load the button asked for, not from anything done when the show
    // ends.
    engine.RunFor(kLoad + 0.1);
    EXPECT_TRUE(network->IsReady("video"));
    EXPECT_TRUE(button->interactable);
}

// A screen closed while its video plays (the store closed) still pays for it once.
TEST_F(RewardedAdsButtonTest, AButtonGoneBeforeItsVideoEndsStillPaysForIt) {
    StartNetwork(1.0);
    RewardedAdsButton& rewarded = AddButton({RewardedAdsButton::GoldReward});
    ASSERT_TRUE(button->Click());
    // Destroyed directly after the click, with the whole show still ahead, so payment cannot rely
    // on the button being there.
    engine::Object::Destroy(&rewarded.gameObject());
    engine.RunFor(kShow + 0.2);
    EXPECT_EQ(Stored(Keys::TotalGold), 200);
    EXPECT_EQ(Stored(Keys::Chlng_watchads), 1);
    EXPECT_EQ(network->OnFinished.subscriberCount(), 0u) << "the video's listener goes with it";

    // A further second in which a listener left behind could pay again; the gold must stay at 200.
    engine.RunFor(kShow);
    EXPECT_EQ(Stored(Keys::TotalGold), 200);
}

// One tap per video: off from the tap until the video ends, though the next one is ready.
TEST_F(RewardedAdsButtonTest, AButtonTakesOneTapPerVideo) {
    StartNetwork(1.0);
    AddButton({RewardedAdsButton::GoldReward});
    ASSERT_TRUE(button->Click());
    network->Load("Rewarded_Android");  // another button on the placement asks for the next video
    // The next video is ready 0.4 s into the 1 s show, so what refuses the click is the running
    // video and not an empty placement.
    engine.RunFor(kLoad + 0.1);
    ASSERT_TRUE(network->IsReady("Rewarded_Android"));
    EXPECT_FALSE(button->Click());
    // Brings the time since the tap to 1.4 s, past the end of the show. The refused click must not
    // have queued a second one, so the network still lists a single show.
    engine.RunFor(kShow);
    EXPECT_EQ(network->shows().size(), 1u);
    EXPECT_EQ(Stored(Keys::TotalGold), 200);
    EXPECT_TRUE(button->Click()) << "the next video, once this one has ended";
}

}  // namespace
