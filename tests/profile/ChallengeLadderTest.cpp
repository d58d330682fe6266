/*
 * Checks how challenge ladders count events and complete challenges. The tests drive a ladder
 * through Count() and then read the outcome back from the preference store: a counter under the
 * ladder's own key, and a 1 under the key of a completed challenge. Two tests take their
 * expectations from the rows of ChallengeTable, the other two from fixed counters and challenge
 * numbers. The fixture starts each test on an empty store and counts popups; tests that loop over
 * independent cases swap in a new store for each pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/ChallengeLadder.h"
#include "profile/ChallengeTable.h"
#include "profile/ProfileKeys.h"

namespace {

struct LadderCase {
    const ChallengeLadder* ladder;
    // True when completing a stage of this ladder must create the popup; the watchAds ladder
    // completes without one.
    bool popup;
};

struct Stage {
    int goal;
    int challenge;
};

// The ladder's stages as the challenge table gives them.
std::vector<Stage> StagesOf(const ChallengeLadder& ladder) {
    // Stages come out in table order, which the tests take as the order in which the ladder
    // completes them. A row with goals on two ladders yields a stage for each of them.
    std::vector<Stage> stages;
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        for (const LadderGoal& goal : row.goals) {
            if (goal.ladder == ladder.counterKey()) stages.push_back({goal.goal, row.number});
        }
    }
    return stages;
}

class ChallengeLadderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        // Replaces the popup with a bare object, so the number of times this factory runs is the
        // number of popups shown.
        engine::Resources::Register("Menus/ChallangeCompleted", [this] {
            ++popups;
            return engine::GameObject::Create("ChallangeCompleted");
        });
    }
    static int Counter(const ChallengeLadder& ladder) { return engine::Prefs().GetInt(ladder.counterKey(), 0); }
    // Keeps the order of the list passed in, so a result can be compared directly with a list
    // built in stage order.
    static std::vector<int> Completed(const std::vector<int>& challenges) {
        std::vector<int> done;
        for (int n : challenges) {
            if (engine::Prefs().GetInt(Keys::Chlng(n), 0) == 1) done.push_back(n);
        }
        return done;
    }

    engine::Engine engine;
    int popups = 0;
};

const std::vector<LadderCase>& Ladders() {
    static const std::vector<LadderCase> ladders{
        {&ChallengeLadder::clearLevel, true}, {&ChallengeLadder::killEnemy, true},
        {&ChallengeLadder::useMedkit, true},  {&ChallengeLadder::watchAds, false},
        {&ChallengeLadder::headshot, true},   {&ChallengeLadder::surviveWave, true},
        {&ChallengeLadder::gunBuy, true},
    };
    return ladders;
}

TEST_F(ChallengeLadderTest, EachStageCompletesAfterItsGoalCountedFromTheLastCompletion) {
    for (const LadderCase& c : Ladders()) {
        // Each ladder needs its own profile because killEnemy and clearLevel share challenge 20:
        // left done by one, it could not be completed by the other.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        popups = 0;
        const std::vector<Stage> stages = StagesOf(*c.ladder);
        ASSERT_FALSE(stages.empty()) << c.ladder->counterKey();
        std::vector<int> challenges;
        for (const Stage& stage : stages) challenges.push_back(stage.challenge);
        std::vector<int> expected;
        for (const Stage& stage : stages) {
            // A goal of 3 gives two counts that return nullopt here, and the third count, below,
            // returns the challenge number.
            for (int i = 1; i < stage.goal; ++i) EXPECT_EQ(c.ladder->Count(), std::nullopt);
            EXPECT_EQ(Completed(challenges), expected) << c.ladder->counterKey() << " one short of " << stage.challenge;
            EXPECT_EQ(c.ladder->Count(), stage.challenge);
            expected.push_back(stage.challenge);
            // Completing a stage resets the counter, so the next goal starts from zero instead of
            // from a running total.
            EXPECT_EQ(Counter(*c.ladder), 0);
        }
        EXPECT_EQ(popups, c.popup ? static_cast<int>(stages.size()) : 0) << c.ladder->counterKey();
        // The popup check comes first, as these extra counts are only about the counter: with no
        // open stage nothing resets it, so it runs from 0 to 100.
        for (int i = 0; i < 100; ++i) c.ladder->Count();
        EXPECT_EQ(Counter(*c.ladder), 100) << "with every stage done the counter only grows";
    }
}

TEST_F(ChallengeLadderTest, TakesTheFirstOpenStageWhoseGoalTheCounterReaches) {
    struct Case {
        // The value stored before the single Count() call, which adds one before goals are
        // compared: 7 becomes 8, enough for challenge 10 once 3 is done, while 2 becomes 3 and
        // completes nothing.
        int counter;
        std::vector<int> alreadyDone;
        int counterAfter;
        std::vector<int> completedAfter;
    };
    const std::vector<int> challenges{3, 10, 17};
    const Case cases[] = {
        {7, {}, 0, {3}},   // the first stage first, though the second goal is met too
        {2, {3}, 3, {3}},  // a done stage no longer completes
        {7, {3}, 0, {3, 10}},
        {30, {3, 17}, 0, {3, 10, 17}},  // a later stage done out of turn leaves the middle one open
        {14, {3, 10, 17}, 15, {3, 10, 17}},
    };
    for (const Case& c : cases) {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Prefs().SetInt(Keys::Chlng_watchads, c.counter);
        for (int n : c.alreadyDone) engine::Prefs().SetInt(Keys::Chlng(n), 1);
        ChallengeLadder::watchAds.Count();
        EXPECT_EQ(Counter(ChallengeLadder::watchAds), c.counterAfter) << "from " << c.counter;
        EXPECT_EQ(Completed(challenges), c.completedAfter) << "from " << c.counter;
    }
}

// Counting every ladder far enough in one profile completes each challenge that names one of
// the seven ladders, and no other.
TEST_F(ChallengeLadderTest, CountingEveryLadderReachesEveryChallengeThatHasAGoal) {
    // Must be at least the sum of the goals on the longest ladder, because the counter starts
    // again after each stage.
    constexpr int kEvents = 1000;
    for (const LadderCase& c : Ladders()) {
        for (int i = 0; i < kEvents; ++i) c.ladder->Count();
    }
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        const bool hasGoal = std::ranges::any_of(row.goals, [](const LadderGoal& g) { return !g.ladder.empty(); });
        EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng(row.number), 0), hasGoal ? 1 : 0) << row.name;
    }
}

TEST_F(ChallengeLadderTest, TheSharedLastChallengeGoesToWhicheverLadderReachesItFirst) {
    // One short of the goal: the next count makes 90 and takes challenge 20, the only stage of
    // this ladder left open.
    engine::Prefs().SetInt(Keys::Chlng_killenemy, 89);
    for (int n : {2, 9, 16}) engine::Prefs().SetInt(Keys::Chlng(n), 1);
    EXPECT_EQ(ChallengeLadder::killEnemy.Count(), 20);
    engine::Prefs().SetInt(Keys::Chlng_clearlevel, 59);
    for (int n : {0, 7, 14}) engine::Prefs().SetInt(Keys::Chlng(n), 1);
    // The count reaches 60, but challenge 20 is already done, so nothing completes and the counter
    // keeps its 60 instead of going back to 0.
    EXPECT_EQ(ChallengeLadder::clearLevel.Count(), std::nullopt);
    EXPECT_EQ(Counter(ChallengeLadder::clearLevel), 60);
}

}  // namespace
