#include "profile/ChallengeLadder.h"

#include <string>

#include "platform/core/Resources.h"
#include "platform/prefs/Prefs.h"
#include "profile/ProfileKeys.h"

const ChallengeLadder ChallengeLadder::clearLevel{Keys::Chlng_clearlevel, {{3, 0}, {20, 7}, {45, 14}, {60, 20}}, true};
const ChallengeLadder ChallengeLadder::killEnemy{Keys::Chlng_killenemy, {{15, 2}, {35, 9}, {60, 16}, {90, 20}}, true};
const ChallengeLadder ChallengeLadder::useMedkit{Keys::Chlng_usemedkit, {{3, 5}, {8, 12}, {15, 22}}, true};
const ChallengeLadder ChallengeLadder::watchAds{Keys::Chlng_watchads, {{3, 3}, {8, 10}, {15, 17}}, false};
const ChallengeLadder ChallengeLadder::headshot{Keys::Chlng_headshot, {{6, 1}, {15, 8}, {40, 15}}, true};
const ChallengeLadder ChallengeLadder::surviveWave{Keys::Chlng_survivewave, {{3, 4}, {6, 11}, {15, 18}}, true};
const ChallengeLadder ChallengeLadder::gunBuy{Keys::Chlng_gunbuy, {{1, 6}, {5, 13}, {8, 21}}, true};

ChallengeLadder::ChallengeLadder(std::string_view counterKey, std::initializer_list<ChallengeStage> stages,
                                 bool showsPopup)
    : counterKey_(counterKey), stages_(stages), showsPopup_(showsPopup) {}

std::optional<int> ChallengeLadder::Count() const {
    auto& prefs = engine::Prefs();
    const int count = prefs.GetInt(counterKey_, 0) + 1;
    prefs.SetInt(counterKey_, count);
    for (const ChallengeStage& stage : stages_) {
        const std::string challengeKey = Keys::Chlng(stage.challenge);
        if (count < stage.goal || prefs.GetInt(challengeKey, 0) != 0) continue;
        prefs.SetInt(challengeKey, 1);
        prefs.SetInt(counterKey_, 0);
        if (showsPopup_) engine::Resources::Instantiate("Menus/ChallangeCompleted");
        return stage.challenge;
    }
    return std::nullopt;
}
