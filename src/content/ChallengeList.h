#pragma once
// ChallengeList: the challenges screen's rows, one per row of the challenge table in
// challenge-number order (entry n is challenge n), with its name and the gold and achievement
// points it pays when collected.

#include <vector>

#include "menus/Challange.h"

class ChallengeList {
public:
    // One entry per challenge, with its name and rewards; the rows are the screen template's.
    static std::vector<Challange> Challenges();
};
