// Buttons of "Menus/LevelCLearMenu", by object name:
//   BtnNext, BtnRestart, BtnMenu, BtnStore   the next level, the same level, the main menu, the store
//   BtnDoubleReward                          a network-A rewarded video doubling the level's reward
// Buttons of "Menus/LevelFailMenu": BtnRestart, BtnMenu, BtnStore.

#include "content/EndScreens.h"

#include <string>

#include "content/RewardButtons.h"
#include "content/UiKit.h"
#include "menus/LevelClearMenuScript.h"
#include "menus/RewardedAdA.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/LevelFailListener.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kScreenCanvasOrder = 40;
constexpr Color kBackdrop{0.05f, 0.06f, 0.08f, 0.85f};
const Vector2 kEndButtonSize(170.0f, 70.0f);

// The place of button `column` (0 to 3) on the screen's bottom row.
UiPlace ButtonPlace(int column) {
    return UiPlace{Vector2(0.5f, 0.15f), Vector2(-285.0f + 190.0f * static_cast<float>(column), 0.0f), kEndButtonSize};
}

}  // namespace

GameObject* EndScreens::Frame(const char* rootName, const char* title) {
    GameObject* root = UiKit::Canvas(rootName, kScreenCanvasOrder);
    UiKit::FullScreen("Backdrop", root->transform(), kBackdrop);
    UiKit::Label("Title", root->transform(), UiPlace{Vector2(0.5f, 0.85f), Vector2(0.0f), Vector2(600.0f, 80.0f)},
                 title, 56, Color::yellow);
    return root;
}

engine::Text* EndScreens::RewardRow(engine::Transform& parent, int row, const char* caption) {
    const float y = -60.0f * static_cast<float>(row);
    const Vector2 anchor(0.5f, 0.68f);
    UiKit::Label(std::string(caption) + "Caption", parent, UiPlace{anchor, Vector2(-120.0f, y), Vector2(260.0f, 50.0f)},
                 caption, 30);
    return UiKit::Label(std::string(caption) + "Value", parent,
                        UiPlace{anchor, Vector2(140.0f, y), Vector2(200.0f, 50.0f)}, "0", 30, Color::yellow);
}

GameObject* EndScreens::BuildLevelClear() {
    GameObject* root = Frame("LevelCLearMenu", "Level Cleared");
    engine::Transform& parent = root->transform();
    auto* screen = root->AddComponent<LevelClearMenuScript>();
    screen->missionRewardText = RewardRow(parent, 0, "Mission");
    screen->killRewardText = RewardRow(parent, 1, "Kills");
    screen->headshotRewardText = RewardRow(parent, 2, "Headshots");
    screen->coinsReward = RewardRow(parent, 3, "Coins");
    screen->totalGold = RewardRow(parent, 4, "Total");

    UiKit::ActionButton("BtnNext", parent, ButtonPlace(0), "Next", *screen, &LevelClearMenuScript::Next);
    UiKit::ActionButton("BtnRestart", parent, ButtonPlace(1), "Restart", *screen, &LevelClearMenuScript::Restart);
    UiKit::ActionButton("BtnMenu", parent, ButtonPlace(2), "Menu", *screen, &LevelClearMenuScript::Menu);
    UiKit::ActionButton("BtnStore", parent, ButtonPlace(3), "Store", *screen, &LevelClearMenuScript::Store);
    // The double reward is paid for a network-A rewarded video watched to its end; the screen
    // gives the button its reward once it knows the level's.
    RewardedAdA* doubleReward = RewardButtons::NetworkA(
        "BtnDoubleReward", parent, UiPlace{Vector2(0.5f, 0.3f), Vector2(0.0f), Vector2(300.0f, 70.0f)}, "0  x 2", {});
    screen->doubleRewardButton = &doubleReward->gameObject();
    screen->doubleRewardButtonText = doubleReward->GetComponentInChildren<engine::Text>();

    screen->_DialoguePanel = UiKit::MessagePanel("DialoguePanel", parent,
                                                 UiPlace{Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(640.0f, 90.0f)});
    screen->loadingPanel = UiKit::LoadingPanel(parent);
    return root;
}

GameObject* EndScreens::BuildLevelFail() {
    GameObject* root = Frame("LevelFailMenu", "Mission Failed");
    engine::Transform& parent = root->transform();
    auto* screen = root->AddComponent<LevelFailListener>();
    screen->missionRewardText = RewardRow(parent, 0, "Mission");
    screen->killRewardText = RewardRow(parent, 1, "Kills");

    UiKit::ActionButton("BtnRestart", parent, ButtonPlace(0), "Restart", *screen, &LevelFailListener::Restart);
    UiKit::ActionButton("BtnMenu", parent, ButtonPlace(1), "Menu", *screen, &LevelFailListener::Menu);
    UiKit::ActionButton("BtnStore", parent, ButtonPlace(2), "Store", *screen, &LevelFailListener::Store);
    screen->loadingPanel = UiKit::LoadingPanel(parent);
    return root;
}
