#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/ChallengeLadder.h"
#include "profile/ProfileKeys.h"

namespace {

struct LadderCase {
    const ChallengeLadder* ladder;
    std::vector<int> goals;
    std::vector<int> challenges;
    bool popup;
};

class ChallengeLadderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Resources::Register("Menus/ChallangeCompleted", [this] {
            ++popups;
            return engine::GameObject::Create("ChallangeCompleted");
        });
    }
    static int Counter(const ChallengeLadder& ladder) { return engine::Prefs().GetInt(ladder.counterKey(), 0); }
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
        {&ChallengeLadder::clearLevel, {3, 20, 45, 60}, {0, 7, 14, 20}, true},
        {&ChallengeLadder::killEnemy, {15, 35, 60, 90}, {2, 9, 16, 20}, true},
        {&ChallengeLadder::useMedkit, {3, 8, 15}, {5, 12, 22}, true},
        {&ChallengeLadder::watchAds, {3, 8, 15}, {3, 10, 17}, false},
        {&ChallengeLadder::headshot, {6, 15, 40}, {1, 8, 15}, true},
        {&ChallengeLadder::surviveWave, {3, 6, 15}, {4, 11, 18}, true},
        {&ChallengeLadder::gunBuy, {1, 5, 8}, {6, 13, 21}, true},
    };
    return ladders;
}

TEST_F(ChallengeLadderTest, EachStageCompletesAfterItsGoalCountedFromTheLastCompletion) {
    for (const LadderCase& c : Ladders()) {
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        popups = 0;
        std::vector<int> expected;
        for (std::size_t stage = 0; stage < c.goals.size(); ++stage) {
            for (int i = 1; i < c.goals[stage]; ++i) EXPECT_EQ(c.ladder->Count(), std::nullopt);
            EXPECT_EQ(Completed(c.challenges), expected) << c.ladder->counterKey() << " one short of stage " << stage;
            EXPECT_EQ(c.ladder->Count(), c.challenges[stage]);
            expected.push_back(c.challenges[stage]);
            EXPECT_EQ(Counter(*c.ladder), 0);
        }
        EXPECT_EQ(popups, c.popup ? static_cast<int>(c.goals.size()) : 0) << c.ladder->counterKey();
        for (int i = 0; i < 100; ++i) c.ladder->Count();
        EXPECT_EQ(Counter(*c.ladder), 100) << "with every stage done the counter only grows";
    }
}

TEST_F(ChallengeLadderTest, TakesTheFirstOpenStageWhoseGoalTheCounterReaches) {
    struct Case {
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

TEST_F(ChallengeLadderTest, TheSharedLastChallengeGoesToWhicheverLadderReachesItFirst) {
    engine::Prefs().SetInt(Keys::Chlng_killenemy, 89);
    for (int n : {2, 9, 16}) engine::Prefs().SetInt(Keys::Chlng(n), 1);
    EXPECT_EQ(ChallengeLadder::killEnemy.Count(), 20);
    engine::Prefs().SetInt(Keys::Chlng_clearlevel, 59);
    for (int n : {0, 7, 14}) engine::Prefs().SetInt(Keys::Chlng(n), 1);
    EXPECT_EQ(ChallengeLadder::clearLevel.Count(), std::nullopt);
    EXPECT_EQ(Counter(ChallengeLadder::clearLevel), 60);
}

}  // namespace
