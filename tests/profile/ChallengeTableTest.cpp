#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "profile/ChallengeTable.h"

namespace {

bool HasGoal(const ChallengeRow& row) {
    return std::ranges::any_of(row.goals, [](const LadderGoal& goal) { return !goal.ladder.empty(); });
}

// A challenge pays exactly when a ladder can complete it: points no player can earn would keep
// the screen's bar from filling.
TEST(ChallengeTableTest, EveryChallengeHasItsOwnNameAndPaysExactlyWhenALadderCompletesIt) {
    std::set<std::string_view> names;
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second) << "a second challenge of that name";
        EXPECT_EQ(row.goldReward > 0, HasGoal(row));
        EXPECT_EQ(row.achievementPoint > 0, HasGoal(row));
        for (const LadderGoal& goal : row.goals) {
            if (goal.ladder.empty()) continue;
            EXPECT_GT(goal.goal, 0) << goal.ladder;
        }
    }
}

// A goal counts from its ladder's previous stage, so the figure a name gives is the sum of the
// ladder's goals up to that row ("First" for 1).
TEST(ChallengeTableTest, EachNameGivesTheTotalItsLaddersReach) {
    std::map<std::string_view, int> totals;
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        const std::string name = " " + std::string(row.name) + " ";
        for (const LadderGoal& goal : row.goals) {
            if (goal.ladder.empty()) continue;
            const int total = totals[goal.ladder] += goal.goal;
            const std::string figure = total == 1 ? " First " : " " + std::to_string(total) + " ";
            EXPECT_TRUE(name.find(figure) != std::string::npos)
                << row.name << " on " << goal.ladder << " reaches " << total;
        }
    }
}

}  // namespace
