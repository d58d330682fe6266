/*
 * Copies name, gold and points from the challenge table into a fresh list, in table order;
 * ChallengeScreen later stores the built row object in each entry.
 */
#include "content/ChallengeList.h"

#include <string>

#include "profile/ChallengeTable.h"

std::vector<Challange> ChallengeList::Challenges() {
    std::vector<Challange> challenges;
    challenges.reserve(ChallengeTable::Rows().size());
    for (const ChallengeRow& row : ChallengeTable::Rows()) {
        Challange& challenge = challenges.emplace_back();
        challenge.name = std::string(row.name);
        challenge.goldReward = row.goldReward;
        challenge.achievementPoint = row.achievementPoint;
    }
    return challenges;
}
