#pragma once
// ChallengeList: the challenges of the challenges screen, in challenge-number order (entry n is
// challenge n), with the gold and achievement points each pays when collected. The points of
// every challenge add up to the screen's full bar.

#include <vector>

#include "menus/Challange.h"

class ChallengeList {
public:
    // One entry per challenge, with its name and rewards; the rows are the screen template's.
    static std::vector<Challange> Challenges();
};
