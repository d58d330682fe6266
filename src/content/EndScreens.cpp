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
constexpr float kPanelWidth = 760.0f;
constexpr float kClearHeight = 640.0f;
constexpr float kFailHeight = 360.0f;
const Vector2 kEndButtonSize(160.0f, UiKit::kButtonHeight);
// From the panel's top: the title, the "Gold" heading, the reward rows.
constexpr float kHeadingTop = 96.0f;
constexpr float kRewardsTop = 128.0f;
constexpr float kRewardPitch = 48.0f;
constexpr float kRewardHeight = 40.0f;

// The place of button `column` of `columns` on the panel's bottom row, centred.
UiPlace ButtonPlace(int column, int columns) {
    const float pitch = kEndButtonSize.x + UiKit::kGap;
    const float x = pitch * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f);
    return UiPlace{Vector2(0.5f, 0.0f), Vector2(x, UiKit::kMargin), kEndButtonSize, Vector2(0.5f, 0.0f)};
}

// Below the reward rows of the clear screen: the double reward, then a message.
UiPlace BelowRows(float top, float width) {
    return UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -top), Vector2(width, UiKit::kButtonHeight));
}

}  // namespace

engine::Transform& EndScreens::Frame(const char* rootName, const char* title, float height) {
    GameObject* root = UiKit::Canvas(rootName, kScreenCanvasOrder);
    engine::Transform& panel = UiKit::DimmedPanel(root->transform(), Vector2(kPanelWidth, height));
    UiKit::Label(
        "Title", panel,
        UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(600.0f, UiKit::kButtonHeight)),
        title, UiKit::kTitleFont, Color::yellow);
    UiKit::Label("GoldHeading", panel,
                 UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(130.0f, -kHeadingTop), Vector2(160.0f, 28.0f)), "Gold",
                 UiKit::kBodyFont, UiKit::ColourOf(Currency::Gold));
    return panel;
}

engine::Text* EndScreens::RewardRow(engine::Transform& panel, int row, const char* caption) {
    const float y = -kRewardsTop - kRewardPitch * static_cast<float>(row);
    UiKit::Label(std::string(caption) + "Caption", panel,
                 UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(-130.0f, y), Vector2(240.0f, kRewardHeight)), caption,
                 UiKit::kButtonFont);
    return UiKit::Amount(std::string(caption) + "Value", panel,
                         UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(130.0f, y), Vector2(160.0f, kRewardHeight)),
                         Currency::Gold, "0");
}

GameObject* EndScreens::BuildLevelClear() {
    engine::Transform& panel = Frame("LevelCLearMenu", "Level Cleared", kClearHeight);
    GameObject* root = &panel.parent()->gameObject();
    auto* screen = root->AddComponent<LevelClearMenuScript>();
    screen->missionRewardText = RewardRow(panel, 0, "Mission");
    screen->killRewardText = RewardRow(panel, 1, "Kills");
    screen->headshotRewardText = RewardRow(panel, 2, "Headshots");
    screen->coinsReward = RewardRow(panel, 3, "Coins");
    screen->totalGold = RewardRow(panel, 4, "Total");

    UiKit::ActionButton("BtnNext", panel, ButtonPlace(0, 4), "Next", *screen, &LevelClearMenuScript::Next);
    UiKit::ActionButton("BtnRestart", panel, ButtonPlace(1, 4), "Restart", *screen, &LevelClearMenuScript::Restart);
    UiKit::ActionButton("BtnMenu", panel, ButtonPlace(2, 4), "Menu", *screen, &LevelClearMenuScript::Menu);
    UiKit::ActionButton("BtnStore", panel, ButtonPlace(3, 4), "Store", *screen, &LevelClearMenuScript::Store);
    // The double reward is paid for a network-A rewarded video watched to its end; the screen
    // gives the button its reward once it knows the level's. It sits under the Total row.
    const float rowsBottom = kRewardsTop + kRewardPitch * 4.0f + kRewardHeight;
    RewardedAdA* doubleReward =
        RewardButtons::NetworkA("BtnDoubleReward", panel, BelowRows(rowsBottom + UiKit::kMargin, 320.0f), "0  x 2", {});
    UiKit::CurrencyIcon(*doubleReward->GetComponent<engine::Button>(), Currency::Gold);
    screen->doubleRewardButton = &doubleReward->gameObject();
    screen->doubleRewardButtonText = doubleReward->GetComponentInChildren<engine::Text>();

    screen->_DialoguePanel =
        UiKit::MessagePanel("DialoguePanel", panel,
                            BelowRows(rowsBottom + UiKit::kMargin + UiKit::kButtonHeight + UiKit::kGap,
                                      kPanelWidth - 2.0f * UiKit::kMargin));
    screen->loadingPanel = UiKit::LoadingPanel(root->transform());
    return root;
}

GameObject* EndScreens::BuildLevelFail() {
    engine::Transform& panel = Frame("LevelFailMenu", "Mission Failed", kFailHeight);
    GameObject* root = &panel.parent()->gameObject();
    auto* screen = root->AddComponent<LevelFailListener>();
    screen->missionRewardText = RewardRow(panel, 0, "Mission");
    screen->killRewardText = RewardRow(panel, 1, "Kills");

    UiKit::ActionButton("BtnRestart", panel, ButtonPlace(0, 3), "Restart", *screen, &LevelFailListener::Restart);
    UiKit::ActionButton("BtnMenu", panel, ButtonPlace(1, 3), "Menu", *screen, &LevelFailListener::Menu);
    UiKit::ActionButton("BtnStore", panel, ButtonPlace(2, 3), "Store", *screen, &LevelFailListener::Store);
    screen->loadingPanel = UiKit::LoadingPanel(root->transform());
    return root;
}
