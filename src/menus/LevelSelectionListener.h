#pragma once
// LevelSelectionListener: the level selection screen. It shows the mission modes with
// their level buttons and progress, locks every level not yet unlocked and covers a mode until
// the mode before it has enough levels cleared, creates the per-mode progress keys on
// its first opening, and starts the chosen level: the lock and the covers are enforced, so a
// locked mode or level cannot be started by any input. Its root carries the tag "ModeMenu".

#include <string>
#include <string_view>

#include "menus/Modes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class LevelSelectionListener final : public engine::Component {
public:
    static constexpr float kStartStepSeconds = 1.0f;

    // The screen opened last.
    static inline engine::Ref<LevelSelectionListener> Instance;

    engine::Ref<engine::Text> totalGold;
    engine::Ref<engine::GameObject> loadingPanel;
    Modes levelButtons;
    float completedLevelsM1 = 0.0f;
    float completedLevelsM2 = 0.0f;
    float completedLevelsM3 = 0.0f;
    float completedLevelsM4 = 0.0f;
    float completedLevelsM5 = 0.0f;
    float fillRatio = 0.0f;
    // The level scene of the mode chosen last on this screen; empty until one is chosen.
    std::string sceneName;

    // The first mode is always open; another once the mode before it has its table's count of
    // levels cleared (more than that many unlocked).
    static bool IsModeOpen(int mode);

    void SelectMode(int modeNo);
    void SelectLevel(int lvlNo);
    void ShowStore();
    void BacktoMainMenu();
    void RateUs(std::string_view str);
    void SetProgressBarValues();
    void UpdateCashStatus();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The level keys of every mode when they do not exist yet, in one save, mode 1's level
    // pointer (their marker) last; runs that start a level without the menus make them so too.
    static void CreateLevelProfile();

private:
    float& CompletedLevels(int mode);
    void ShowLockStates() const;
    void ShowLevelButton(int mode, int index, bool unlocked) const;
    engine::Routine StartLevel(std::string scene);

    bool starting_ = false;  // a level start is under way: the screen is leaving
};
