#include "menus/LevelClearMenuScript.h"

#include "device/SoundNames.h"
#include "menus/RewardedAdA.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/kits/SceneLoaderKit.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"

namespace {

// Leave waits this long twice, once before the interstitial and once after it, so a scene change
// takes four seconds of game time.
constexpr float kLeaveStepSeconds = 2.0f;
constexpr float kDialogueSeconds = 3.0f;
constexpr float kFirstStarSeconds = 1.0f;
constexpr float kNextStarSeconds = 0.7f;

// The selected mode's stored progress: its unlocked level count and its level pointer.
struct ModeProgress {
    // The keys travel with the counts so that a caller can write back to the same mode it read
    // from.
    std::string unlockedKey;
    std::string currentKey;
    // Both counts are a snapshot taken when the struct is built; a later write to the store does
    // not show here.
    int unlocked;
    int current;
};

// Only the mission modes keep progress; no mode is a level started outside selection.
std::optional<ModeProgress> ProgressOfSelectedMode() {
    const int mode = Constants.selectedMode;
    if (!ModeTable::Find(mode)) return std::nullopt;
    ModeProgress progress{Keys::UnlockedLevelsM(mode), Keys::CurrentLevelM(mode), 0, 0};
    progress.unlocked = ProfileTotals::LevelCount(progress.unlockedKey);
    progress.current = ProfileTotals::LevelCount(progress.currentKey);
    return progress;
}

// After the last level of the mode comes its first; a level started outside selection wraps
// after the longest mode's last.
int LastLevelOfSelectedMode() {
    const MissionMode* mode = ModeTable::Find(Constants.selectedMode);
    return mode ? mode->levelCount : ModeTable::kMostLevels;
}

}  // namespace

void LevelClearMenuScript::Start() {
    // The next level's unlock and the level's reward are saved together.
    const engine::PreferenceBatch batch(engine::Prefs());
    Constants.currentMenuPanel = "LevelClearMenu";
    Constants.isInLevelAnalytic = false;
    ScreenServices::Stop(Sounds::GameplayBg);
    ScreenServices::Play(Sounds::LevelComplete);
    ScreenServices::ShowRectBanner();
    AnalyticsEvents::Log(AnalyticsEvents::LevelClear());
    UnlockNextLevel();

    const int mission = 30 * Constants.selectedLevel;
    const int kills = 25 * Constants.enemiesKilled;
    ScreenServices::SetText(missionRewardText, mission);
    ScreenServices::SetText(headshotRewardText, Constants.headshotScore);
    ScreenServices::SetText(killRewardText, kills);
    ScreenServices::SetText(coinsReward, Constants.coinCollected);
    totalGoldTemp = mission + kills + Constants.coinCollected + Constants.headshotScore;
    ScreenServices::SetText(totalGold, totalGoldTemp);
    ProfileTotals::Add(Keys::TotalGold, totalGoldTemp);
    ScreenServices::SetText(doubleRewardButtonText, std::to_string(totalGoldTemp) + "  x 2");
    OfferDoubleReward();
    ScreenServices::ShowRectBanner();
}

// The video pays this level's reward again once watched to its end, also when the screen has
// gone by then (the next level, a replay or the menu loaded); an open screen shows it.
void LevelClearMenuScript::OfferDoubleReward() {
    auto* video = doubleRewardButton ? doubleRewardButton->GetComponent<RewardedAdA>() : nullptr;
    if (!video) return;
    const engine::Ref<LevelClearMenuScript> screen = this;
    video->RewadFunction = {[screen, amount = totalGoldTemp] {
        if (screen && !screen->IsDestroyed()) {
            screen->DoubleReward();
        } else {
            ProfileTotals::Add(Keys::TotalGold, amount);
        }
    }};
}

// Unlocks one more level when the pointer has caught up with the unlocked count, whichever
// level was cleared.
void LevelClearMenuScript::UnlockNextLevel() const {
    // With 5 unlocked and the pointer at 5, both become 6. With 7 unlocked and the pointer at 5,
    // an older level is being replayed through the mode and nothing is unlocked.
    const std::optional<ModeProgress> progress = ProgressOfSelectedMode();
    if (!progress || progress->current < progress->unlocked) return;
    // The stored counts may be any integer: they stop at the largest instead of wrapping.
    engine::Prefs().SetInt(progress->unlockedKey, ProfileTotals::SaturatingSum(progress->unlocked, 1));
    engine::Prefs().SetInt(progress->currentKey, ProfileTotals::SaturatingSum(progress->current, 1));
}

// Start has already paid the reward once, so adding the same sum again makes it double: 430 paid
// on opening and 430 here, while the message names the full 860.
void LevelClearMenuScript::DoubleReward() {
    ProfileTotals::Add(Keys::TotalGold, totalGoldTemp);
    // With the button gone, it cannot be pressed for a further payment.
    ScreenServices::SetActive(doubleRewardButton, false);
    StartCoroutine(ShowDialogue("Congratulations you recieved " + std::to_string(2 * totalGoldTemp) + " Gold"),
                   "ShowDialogue");
}

void LevelClearMenuScript::Next() {
    ScreenServices::HideRectBanner();
    ScreenServices::Stop(Sounds::LevelComplete);
    ScreenServices::Play(Sounds::SelectButton);
    if (const std::optional<ModeProgress> progress = ProgressOfSelectedMode();
        progress && progress->current < progress->unlocked) {
        engine::Prefs().SetInt(progress->currentKey, progress->current + 1);
    }
    if (++Constants.selectedLevel > LastLevelOfSelectedMode()) Constants.selectedLevel = 1;
    // A mode without a level scene of its own goes back to the main menu rather than nowhere.
    StartCoroutine(Leave(std::string(ModeTable::LevelSceneOf(Constants.selectedMode).value_or("MainMenu")), -1),
                   "Leave");
}

void LevelClearMenuScript::Restart() {
    ScreenServices::Stop(Sounds::LevelComplete);
    ScreenServices::Play(Sounds::SelectButton);
    engine::Time::SetTimeScale(1.0f);
    StartCoroutine(Leave({}, engine::SceneManager::GetActiveScene().buildIndex), "Leave");
}

void LevelClearMenuScript::Menu() {
    ScreenServices::Stop(Sounds::LevelComplete);
    ScreenServices::Play(Sounds::SelectButton);
    Constants.selectedMode = ModeTable::kNoMode;
    StartCoroutine(Leave("MainMenu", -1), "Leave");
    Constants.firstTime = false;
}

void LevelClearMenuScript::Store() { engine::Resources::Instantiate(Paths::StoreMenu); }

engine::Routine LevelClearMenuScript::ShowDialogue(std::string msg) {
    ScreenServices::SetActive(_DialoguePanel, true);
    // The text is looked up under the panel; if there is none, the panel still shows for its time
    // without the new message.
    if (engine::Text* text = ScreenServices::FirstChildText(_DialoguePanel)) text->text = std::move(msg);
    co_await engine::WaitForSecondsRealtime(kDialogueSeconds);
    // The first message to run out ends every other one and takes the panel down.
    StopCoroutine("ShowDialogue");
    ScreenServices::SetActive(_DialoguePanel, false);
}

engine::Routine LevelClearMenuScript::ShowStarsDelay() {
    co_await engine::WaitForSecondsRealtime(kFirstStarSeconds);
    ScreenServices::Play(Sounds::PlayButton);
    co_await engine::WaitForSecondsRealtime(kNextStarSeconds);
    ScreenServices::Play(Sounds::PlayButton);
    co_await engine::WaitForSecondsRealtime(kNextStarSeconds);
    ScreenServices::Play(Sounds::PlayButton);
}

engine::Routine LevelClearMenuScript::Leave(std::string sceneName, int buildIndex) {
    ScreenServices::HideRectBanner();
    ScreenServices::SetActive(loadingPanel, true);
    co_await engine::WaitForSeconds(kLeaveStepSeconds);
    ScreenServices::ShowInterstitial();
    co_await engine::WaitForSeconds(kLeaveStepSeconds);
    // The build index counts only when no name is given; callers that pass a name hand in -1 as a
    // filler.
    if (sceneName.empty()) {
        engine::SceneManager::LoadScene(buildIndex);
    } else {
        engine::SceneLoaderKit::Shared().LoadScene(std::move(sceneName));
    }
}
