#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <string>

#include "content/ChallengeList.h"
#include "menus/ChallengeListener.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

namespace {

// No ladder completes challenge 19.
constexpr int kUnreachable = 19;

TEST(ChallengeListTest, EveryChallengeHasItsOwnNameAndEveryEarnableOnePays) {
    const std::vector<Challange> list = ChallengeList::Challenges();
    ASSERT_EQ(list.size(), 23u);
    std::set<std::string> names;
    for (std::size_t n = 0; n < list.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(list[n].name.empty());
        names.insert(list[n].name);
        if (n == kUnreachable) {
            EXPECT_EQ(list[n].achievementPoint, 0) << "points no player can earn would keep the bar from filling";
        } else {
            EXPECT_GT(list[n].achievementPoint, 0);
            EXPECT_GT(list[n].goldReward, 0);
        }
    }
    EXPECT_EQ(names.size(), list.size());
}

TEST(ChallengeListTest, CollectingEveryChallengeFillsTheBarExactly) {
    engine::Engine engine;
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::GameObject* root = engine::GameObject::Create("ChallengePanel");
    auto* screen = root->AddComponent<ChallengeListener>();
    screen->achievedFillBar = engine::GameObject::Create("Bar", &root->transform())->AddComponent<engine::Image>();
    screen->elementsChallange = ChallengeList::Challenges();
    const int points = std::accumulate(screen->elementsChallange.begin(), screen->elementsChallange.end(), 0,
                                       [](int sum, const Challange& c) { return sum + c.achievementPoint; });
    EXPECT_EQ(points, ChallengeListener::kFullAchievementPoints);

    engine.Step(0.1);
    for (int n = 0; n < 22; ++n) {
        if (n != kUnreachable) screen->CollectReward(n);
    }
    engine.RunFor(1.0);
    EXPECT_LT(screen->achievedFillBar->fillAmount(), 1.0f);
    screen->CollectReward(22);
    engine.Step(0.1);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::AchievementPoints), 455);
    EXPECT_FLOAT_EQ(screen->achievedFillBar->fillAmount(), 1.0f);
}

}  // namespace
