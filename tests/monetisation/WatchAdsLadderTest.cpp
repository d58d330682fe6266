/*
 * Tests how counted videos turn into completed challenges. WatchAdsLadder::Count adds one to a
 * stored counter and, when the counter reaches the goal of an open stage, marks that challenge
 * done and returns the counter to 0. The tests call it repeatedly or from a prepared profile, then
 * read the counter and the flags back from the preferences.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "monetisation/WatchAdsLadder.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"

namespace {

// The challenge numbers of the stages in ladder order, not their goals; the goals seen below are
// 3, 8 and 15 videos.
constexpr int kChallenges[] = {3, 10, 17};

class WatchAdsLadderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Constants = ConstantsRecord{};
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        // The factory counts how often the popup is built, so a test can prove that completing a
        // stage creates none.
        engine::Resources::Register("Menus/ChallangeCompleted", [this] {
            ++popups;
            return engine::GameObject::Create("ChallangeCompleted");
        });
    }
    static int Counter() { return engine::Prefs().GetInt(Keys::Chlng_watchads, 0); }
    static std::vector<int> Completed() {
        std::vector<int> done;
        for (int n : kChallenges) {
            if (engine::Prefs().GetInt(Keys::Chlng(n), 0) == 1) done.push_back(n);
        }
        return done;
    }

    engine::Engine engine;
    int popups = 0;
};

TEST_F(WatchAdsLadderTest, StagesCompleteInTurnEachCountingFromTheLastWithoutAPopup) {
    struct Step {
        int videos;
        std::vector<int> completed;
    };
    // Each pair stops one video short of a goal and then reaches it: 2 + 1 = 3, 7 + 1 = 8 and 14 +
    // 1 = 15. The expected lists are cumulative.
    const Step steps[] = {{2, {}}, {1, {3}}, {7, {3}}, {1, {3, 10}}, {14, {3, 10}}, {1, {3, 10, 17}}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.videos; ++i) WatchAdsLadder::Count();
        EXPECT_EQ(Completed(), step.completed) << "after " << step.videos << " more";
    }
    EXPECT_EQ(Counter(), 0);
    // 20 is beyond the largest goal of 15, so a finished stage that could complete again would
    // reset the counter.
    for (int i = 0; i < 20; ++i) WatchAdsLadder::Count();
    EXPECT_EQ(Counter(), 20) << "with every stage done the counter only grows";
    EXPECT_EQ(popups, 0);
}

TEST_F(WatchAdsLadderTest, TakesTheFirstOpenStageWhoseGoalTheCounterReaches) {
    struct Case {
        int counter;
        std::vector<int> alreadyDone;
        int counterAfter;
        std::vector<int> completedAfter;
    };
    // The counter is the value before one more video. From 7 it becomes 8, which completes
    // challenge 3 if that is open and challenge 10 if not; from 2 with challenge 3 done it becomes
    // 3, short of 8.
    const Case cases[] = {
        {7, {}, 0, {3}},   // the first stage first, though the second goal is met too
        {2, {3}, 3, {3}},  // a done stage no longer completes
        {7, {3}, 0, {3, 10}},
        {30, {3, 17}, 0, {3, 10, 17}},  // a later stage done out of turn leaves the middle one open
        {14, {3, 10, 17}, 15, {3, 10, 17}},
    };
    for (const Case& c : cases) {
        // A new store per case, as flags set by the previous one would close stages here.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Prefs().SetInt(Keys::Chlng_watchads, c.counter);
        for (int n : c.alreadyDone) engine::Prefs().SetInt(Keys::Chlng(n), 1);
        WatchAdsLadder::Count();
        EXPECT_EQ(Counter(), c.counterAfter) << "from " << c.counter;
        EXPECT_EQ(Completed(), c.completedAfter) << "from " << c.counter;
    }
}

}  // namespace
