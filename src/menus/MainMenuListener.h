#pragma once
// MainMenuListener: the main menu, the screen every way back to the menus returns to. On
// opening it fills in the profile keys of a first start, resets the run values of a new visit,
// shows gold, gems, the player's name and the overall progress, starts the menu music, logs the
// start of the game once per run, and on every fourth opening of the menus hands over to the
// challenges screen. Its root carries the tag "MainMenu".

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MainMenuListener final : public engine::Component {
public:
    static constexpr std::string_view kTag = "MainMenu";
    static constexpr std::string_view kNoNamePrompt = "Enter your name";
    static constexpr std::string_view kFailVideoMessage =
        "Video Failed to load, Please check your internet connection.";
    static constexpr float kPlaneDistance = 30.0f;
    static constexpr float kDialogueSeconds = 2.5f;
    static constexpr float kChallengesPromptSeconds = 1.0f;
    // Every fourth opening of the main menu and level selection opens the challenges screen.
    static constexpr int kChallengesPromptEvery = 4;
    static constexpr int kFreeCoins = 100;

    // The menu created last.
    static inline engine::Ref<MainMenuListener> Instance;

    engine::Ref<engine::Text> totalGold;
    engine::Ref<engine::Text> totalGems;
    engine::Ref<engine::GameObject> nameDialoguePanel;
    engine::Ref<engine::Image> progressFillbar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Canvas> can;
    // Overall progress in percent, computed on opening.
    float completedLevels = 0.0f;
    float fillRatio = 0.0f;
    engine::Ref<engine::Text> nameDisplayText;

    // Levels cleared over every mode, in percent of all the modes' steps.
    static float OverallProgress();
    // One decimal place and a percent sign: "37.4%".
    static std::string ProgressLabel(float percent);

    void Play();
    void StartSsurvival();
    void Inventory(int inventoryGunNum);
    void Store(int num);
    void Settings();
    void PrivacyPolicy();
    void ShowChallangePanel();
    void RateUs(std::string_view str);
    void MoreGames(std::string_view str);
    void Exit();
    // A reward action: paid whether or not the menu is still open, and shown on the open one.
    static void FreeCoins();
    void FailVideo();
    void UpdateCashStatus();
    engine::Routine ShowDialogue(std::string msg);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    // The keys of a first start (gold, sensitivity, weapon, level count) that are missing, in
    // one save; runs that start a level without the menus make them the same way.
    static void CreateFirstStartKeys();

private:
    void ShowProfile();
    void StartMusic() const;
    void ResetRunValues() const;
    void PlaceCanvas() const;
    engine::Routine ChallengesPrompt();
};
