/*
 * Awake takes the hold, and Start settles the failure once, as the screen opens. Restart and Menu
 * both silence the fail sound and then leave through a coroutine run on this component, so it has
 * to stay alive until the scene changes; Store just puts another screen on top.
 */
#include "screens/LevelFailListener.h"

#include "device/SoundNames.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "player/ScreenHold.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"

// The screen holds the game from its creation until the scene it leaves is gone.
void LevelFailListener::Awake() { ScreenHold::Hold(*this); }

void LevelFailListener::Start() {
    const int mission = MissionReward(Constants.selectedLevel);
    const int kills = KillReward(Constants.enemiesKilled);
    ScreenServices::SetText(missionRewardText, mission);
    ScreenServices::SetText(killRewardText, kills);
    // Level 3 with 5 kills pays 45 + 60 = 105. The gold is credited here, so it does not depend on
    // which button is pressed.
    totalGoldTemp = mission + kills;
    Constants.isInLevelAnalytic = false;
    ProfileTotals::Add(Keys::TotalGold, totalGoldTemp);
    engine::Time::SetTimeScale(0.0f);
    ScreenServices::ShowRectBanner();
    AnalyticsEvents::Log(AnalyticsEvents::LevelFail());
    ScreenServices::Play(Sounds::LevelFail);
    ScreenServices::Stop(Sounds::GameplayBg);
}

void LevelFailListener::Restart() {
    ScreenServices::Stop(Sounds::LevelFail);
    ScreenServices::Play(Sounds::SelectButton);
    // Undoes the freeze from Start before the leaving routine begins, so game time runs again
    // while the level is being left.
    engine::Time::SetTimeScale(1.0f);
    StartCoroutine(ScreenServices::LeaveLevel(loadingPanel, {}, engine::SceneManager::GetActiveScene().buildIndex),
                   "Leave");
}

void LevelFailListener::Menu() {
    ScreenServices::Stop(Sounds::LevelFail);
    ScreenServices::Play(Sounds::SelectButton);
    Constants.selectedMode = ModeTable::kNoMode;
    // The time scale stays 0: the main menu sets it back when it opens.
    StartCoroutine(ScreenServices::LeaveLevel(loadingPanel, "MainMenu", -1), "Leave");
    Constants.firstTime = false;
}

void LevelFailListener::Store() { engine::Resources::Instantiate(Paths::StoreMenu); }
