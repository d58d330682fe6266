#pragma once
// A challenge ladder: one counter key that every counted event raises by 1, and its stages: the
// challenge table's rows that name this key, in row order. The first stage whose goal the
// counter has reached and whose challenge key still reads 0 is completed: the key becomes 1 and
// the counter starts again from 0. Seven ladders share this rule; each is one constant below.

#include <optional>
#include <string_view>

class ChallengeLadder {
public:
    constexpr ChallengeLadder(std::string_view counterKey, bool showsPopup)
        : counterKey_(counterKey), showsPopup_(showsPopup) {}

    // Counts one event; returns the challenge it completed, if any. A ladder with a popup
    // then creates "Menus/ChallangeCompleted".
    std::optional<int> Count() const;

    std::string_view counterKey() const { return counterKey_; }

    static const ChallengeLadder clearLevel;
    static const ChallengeLadder killEnemy;
    static const ChallengeLadder useMedkit;
    static const ChallengeLadder watchAds;
    static const ChallengeLadder headshot;
    static const ChallengeLadder surviveWave;
    static const ChallengeLadder gunBuy;

private:
    std::string_view counterKey_;
    bool showsPopup_;
};
