#pragma once
// ReplayDivergence: where two replays of one run part: the first frame whose inputs differ (two
// plays of one start) and the first frame whose recorded state digests differ, with the parts
// that differ there.

#include <optional>
#include <string>
#include <vector>

class ReplayReader;

struct ReplayDivergence {
    long frames = 0;                 // frames both replays hold
    std::optional<long> inputParts;  // the first frame (from 1) whose input or step differs
    std::optional<long> stateParts;  // the first frame whose two digests differ
    std::vector<std::string> parts;  // what differs in the digests there

    // Reads both to the end of the shorter (throws ReplayError for a damaged one).
    static ReplayDivergence Of(ReplayReader& a, ReplayReader& b);
};
