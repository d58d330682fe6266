#pragma once
// LevelClearMenuScript: the level-clear screen. On opening it pays the level reward, shows how
// it is made up, unlocks the next level of the mode, logs the clear and shows a banner; its
// buttons lead to the next level, a replay, the main menu or the store, and a rewarded video
// on the double-reward button (a RewardedAdA, given its reward on opening) doubles the reward.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class LevelClearMenuScript final : public engine::Component {
public:
    engine::Ref<engine::Text> missionRewardText;
    engine::Ref<engine::Text> headshotRewardText;
    engine::Ref<engine::Text> killRewardText;
    engine::Ref<engine::Text> coinsReward;
    engine::Ref<engine::Text> doubleRewardButtonText;
    engine::Ref<engine::Text> totalGold;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> doubleRewardButton;
    engine::Ref<engine::GameObject> _DialoguePanel;
    int totalGoldTemp = 0;

    void Next();
    void Restart();
    void Menu();
    void Store();
    void DoubleReward();
    engine::Routine ShowDialogue(std::string msg);
    engine::Routine ShowStarsDelay();

    void Start() override;

private:
    void UnlockNextLevel() const;
    // Hands the double-reward button this level's reward.
    void OfferDoubleReward();
    // Shows the loading panel and, on game time, asks for an interstitial and then loads the
    // scene (by build index when `sceneName` is empty).
    engine::Routine Leave(std::string sceneName, int buildIndex);
};
