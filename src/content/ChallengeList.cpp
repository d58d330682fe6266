#include "content/ChallengeList.h"

#include <array>
#include <string_view>

namespace {

struct ChallengeEntry {
    std::string_view name;
    int goldReward;
    int achievementPoint;
};

// Each ladder's goals count the events since its previous stage; the names give the totals a
// player reaches. No ladder completes challenge 19: it stays on the list, pending, and pays
// nothing, so that every point of the bar can be earned.
constexpr std::array<ChallengeEntry, 23> kChallenges{{
    {"Clear 3 Levels", 200, 5},
    {"Make 6 Headshots", 200, 5},
    {"Kill 15 Enemies", 200, 5},
    {"Watch 3 Videos", 150, 5},
    {"Survive 3 Waves", 200, 5},
    {"Use 3 Medkits", 150, 5},
    {"Buy Your First Weapon", 250, 5},
    {"Clear 23 Levels", 600, 20},
    {"Make 21 Headshots", 500, 15},
    {"Kill 50 Enemies", 500, 15},
    {"Watch 11 Videos", 400, 10},
    {"Survive 9 Waves", 500, 15},
    {"Use 11 Medkits", 400, 10},
    {"Buy 6 Weapons", 700, 20},
    {"Clear 68 Levels", 1200, 45},
    {"Make 61 Headshots", 1000, 30},
    {"Kill 110 Enemies", 1000, 30},
    {"Watch 26 Videos", 800, 20},
    {"Survive 24 Waves", 1000, 35},
    {"Legend of the Front", 0, 0},
    {"Clear 128 Levels or Kill 200 Enemies", 2500, 70},
    {"Buy 14 Weapons", 1500, 50},
    {"Use 26 Medkits", 1000, 35},
}};

}  // namespace

std::vector<Challange> ChallengeList::Challenges() {
    std::vector<Challange> challenges;
    challenges.reserve(kChallenges.size());
    for (const ChallengeEntry& entry : kChallenges) {
        Challange challenge;
        challenge.name = std::string(entry.name);
        challenge.goldReward = entry.goldReward;
        challenge.achievementPoint = entry.achievementPoint;
        challenges.push_back(std::move(challenge));
    }
    return challenges;
}
