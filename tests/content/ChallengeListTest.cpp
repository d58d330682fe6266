/*
 * Feeds the real challenge list to the challenge screen and checks it against the challenge table
 * row by row. It then collects the rewards one after another and watches the stored points and the
 * fill bar reach their maximum together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/ChallengeList.h"
#include "menus/ChallengeListener.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/ChallengeTable.h"
#include "profile/ProfileKeys.h"

namespace {

// The screen over the real list: entry n pays what challenge n's row says, and collecting every
// challenge a ladder can complete fills the bar exactly, the last one taking it from short of
// full to full.
TEST(ChallengeListTest, CollectingEveryChallengeALadderCompletesFillsTheBarExactly) {
    engine::Engine engine;
    // A new in-memory store is installed before the screen exists, so no points or collected
    // rewards from elsewhere enter the sum.
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::GameObject* root = engine::GameObject::Create("ChallengePanel");
    auto* screen = root->AddComponent<ChallengeListener>();
    screen->achievedFillBar = engine::GameObject::Create("Bar", &root->transform())->AddComponent<engine::Image>();
    screen->elementsChallange = ChallengeList::Challenges();
    ASSERT_EQ(screen->elementsChallange.size(), ChallengeTable::Rows().size());
    std::vector<int> earnable;
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        // The row's number serves as the index, so the numbering has to start at 0 and stay below
        // the size compared above.
        const Challange& entry = screen->elementsChallange[static_cast<std::size_t>(row.number)];
        EXPECT_EQ(entry.name, row.name);
        EXPECT_EQ(entry.goldReward, row.goldReward) << row.name;
        EXPECT_EQ(entry.achievementPoint, row.achievementPoint) << row.name;
        // One goal with a non-empty ladder is enough. Rows without any are left out of the sum
        // that has to fill the bar.
        if (std::ranges::any_of(row.goals, [](const LadderGoal& goal) { return !goal.ladder.empty(); }))
            earnable.push_back(row.number);
    }
    ASSERT_FALSE(earnable.empty());

    engine.Step(0.1);
    // The last challenge is held back; writing i + 1 < size avoids the unsigned wrap that size() -
    // 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < earnable.size(); ++i) screen->CollectReward(earnable[i]);
    engine.RunFor(1.0);
    EXPECT_LT(screen->achievedFillBar->fillAmount(), 1.0f);
    screen->CollectReward(earnable.back());
    engine.Step(0.1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::AchievementPoints), ChallengeListener::kFullAchievementPoints);
    EXPECT_FLOAT_EQ(screen->achievedFillBar->fillAmount(), 1.0f);
}

}  // namespace
