#pragma once
// LevelFailListener: the level-fail screen. On opening it freezes the game, pays the
// consolation reward, logs the failure and shows a banner; its buttons restart the level, go
// to the main menu or open the store over it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class LevelFailListener final : public engine::Component {
public:
    engine::Ref<engine::Text> missionRewardText;
    engine::Ref<engine::Text> killRewardText;
    engine::Ref<engine::GameObject> loadingPanel;
    int totalGoldTemp = 0;

    static int MissionReward(int level) { return 15 * level; }
    static int KillReward(int kills) { return 12 * kills; }

    void Restart();
    void Menu();
    void Store();

    void Awake() override;
    void Start() override;
};
