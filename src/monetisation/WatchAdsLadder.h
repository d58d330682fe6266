#pragma once
// The watch-ads challenge ladder: every rewarded video watched to its end adds 1 to its counter;
// the first stage whose goal is reached and whose challenge is still open is completed and the
// counter starts again from 0. This ladder shows no completion popup.

class WatchAdsLadder {
public:
    static void Count();
};
