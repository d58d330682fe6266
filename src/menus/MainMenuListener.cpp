#include "menus/MainMenuListener.h"

#include <algorithm>
#include <cstdio>

#include "device/AudioManager.h"
#include "device/SoundNames.h"
#include "menus/MenuScreens.h"
#include "menus/StoreMenuListner.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/kits/SceneLoaderKit.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Screen.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "profile/WeaponSlots.h"
#include "screens/ScreenServices.h"
#include "screens/StoredCountText.h"

namespace {

constexpr int kMenuFrameRate = 120;

}  // namespace

// Each mode counts its cleared levels up to its last step, so one mode played past its end does
// not stand in for levels of another.
float MainMenuListener::OverallProgress() {
    int cleared = 0;
    int steps = 0;
    for (const MissionMode& mode : ModeTable::kModes) {
        // Clamped before the subtraction: the stored count may be any integer.
        cleared += std::clamp(engine::Prefs().GetInt(Keys::UnlockedLevelsM(mode.number), 0), 1, mode.levelCount) - 1;
        steps += mode.levelCount - 1;
    }
    return static_cast<float>(cleared) / static_cast<float>(steps) * 100.0f;
}

// Always shows one decimal, so 35 of 115 steps read "30.4%" and a full profile "100.0%".
std::string MainMenuListener::ProgressLabel(float percent) {
    char label[32];
    // The size limit makes snprintf cut an overlong number and still end the text properly.
    std::snprintf(label, sizeof label, "%.1f%%", static_cast<double>(percent));
    return label;
}

// Publishes the instance before Start runs, so other code can already reach the menu by then.
void MainMenuListener::Awake() {
    Instance = this;
    PlaceCanvas();
}

// Sets the distance again each time the screen is switched back on, when Awake does not run a
// second time.
void MainMenuListener::OnEnable() { PlaceCanvas(); }

void MainMenuListener::PlaceCanvas() const {
    if (can) can->planeDistance = kPlaneDistance;
}

void MainMenuListener::Start() {
    engine::Application::SetTargetFrameRate(kMenuFrameRate);
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    CreateFirstStartKeys();
    ResetRunValues();
    engine::Time::SetTimeScale(1.0f);
    ShowProfile();
    StartMusic();
    completedLevels = OverallProgress();
    ScreenServices::SetText(progressText, ProgressLabel(completedLevels));
    if (!Constants.gameStarted) {
        AnalyticsEvents::Log(AnalyticsEvents::kGameStarted);
        Constants.gameStarted = true;
    }
    Constants.sensitivity = engine::Prefs().GetFloat(Keys::sensitivityValue, 0.0f);
    // Every opening counts, also one the player left before its first frame; only a menu still
    // open waits to hand over.
    ++Constants.dealPanelCounter;
    if (!gameObject().IsDestroyed()) StartCoroutine(ChallengesPrompt(), "ChallengesPrompt");
}

// Fills in only what is missing, so every later opening leaves the profile as it is. The
// overall counter is kept for stored profiles; progress is counted from the modes' keys.
void MainMenuListener::CreateFirstStartKeys() {
    engine::PreferenceStore& prefs = engine::Prefs();
    // Groups the writes below into one save.
    const engine::PreferenceBatch batch(prefs);
    if (!prefs.HasKey(Keys::TotalGold)) prefs.SetInt(Keys::TotalGold, 1000);
    if (!prefs.HasKey(Keys::sensitivityValue)) prefs.SetFloat(Keys::sensitivityValue, 2.0f);
    if (!prefs.HasKey(Keys::PrimaryWeaponIndex)) prefs.SetInt(Keys::PrimaryWeaponIndex, WeaponSlots::kDefaultWeapon);
    if (!prefs.HasKey(Keys::CurrentLevel)) prefs.SetInt(Keys::UnlockedLevels, 1);
}

// Clears what a finished level leaves in the shared Constants. Level 0 stands for none chosen,
// since the selection screen accepts levels from 1 up.
void MainMenuListener::ResetRunValues() const {
    Constants.currentMenuPanel = "MainMenu";
    Constants.isInLevelAnalytic = false;
    Constants.waveNumber = 0;
    Constants.totalWaves = 0;
    Constants.selectedLevel = 0;
}

void MainMenuListener::ShowProfile() {
    engine::PreferenceStore& prefs = engine::Prefs();
    ScreenServices::SetText(
        nameDisplayText, prefs.HasKey(Keys::inputname) ? prefs.GetString(Keys::inputname) : std::string(kNoNamePrompt));
    UpdateCashStatus();
    ScreenServices::SetText(totalGems, prefs.GetInt(Keys::TotalGems, 0));
    // Also what changes while the menu is up: a video that pays after its screen has closed.
    StoredCountText::Follow(totalGold, Keys::TotalGold);
    StoredCountText::Follow(totalGems, Keys::TotalGems);
}

void MainMenuListener::StartMusic() const {
    ScreenServices::Play(Sounds::MainMenu);
    ScreenServices::Stop(Sounds::GameplayBg);
    if (AudioManager::Instance) AudioManager::Instance->SetBgMusicVolume(Sounds::MainMenu, 1.0f);
}

// The opening that lands on a multiple of four hands over to the challenges screen a second
// later.
engine::Routine MainMenuListener::ChallengesPrompt() {
    co_await engine::WaitForSeconds(kChallengesPromptSeconds);
    if (Constants.dealPanelCounter % kChallengesPromptEvery != 0) co_return;
    engine::Resources::Instantiate(Paths::ChallengePanel);
    Destroy(&gameObject());
}

void MainMenuListener::LateUpdate() {
    // Repeated every frame, so a plane distance changed elsewhere does not last.
    PlaceCanvas();
    // Starts from the opening of the screen and only grows; BarFill turns it, together with the
    // percentage, into the fill shown.
    fillRatio += engine::Time::deltaTime() * MenuScreens::kBarFillRate;
    if (progressFillbar) progressFillbar->SetFillAmount(MenuScreens::BarFill(completedLevels, fillRatio));
}

void MainMenuListener::Play() {
    ScreenServices::Play(Sounds::PlayButton);
    engine::Resources::Instantiate(Paths::LevelSelection);
    Destroy(&gameObject());
}

void MainMenuListener::StartSsurvival() { engine::SceneLoaderKit::Shared().LoadScene("Survival"); }

void MainMenuListener::Inventory(int inventoryGunNum) {
    ScreenServices::Play(Sounds::PlayButton);
    Constants.inventoryGunNum = inventoryGunNum;
    MenuScreens::ReplaceTagged(kTag, Paths::Inventory);
}

void MainMenuListener::Store(int num) {
    Constants.storePanelNumber = num;
    ScreenServices::Play(Sounds::SelectButton);
    // The balance shown here follows what the store paid.
    StoreMenuListner::Open([this] { UpdateCashStatus(); }, this);
}

void MainMenuListener::Settings() {
    ScreenServices::Play(Sounds::SelectButton);
    engine::Resources::Instantiate(Paths::SettingsMenu);
}

void MainMenuListener::PrivacyPolicy() {
    ScreenServices::Play(Sounds::SelectButton);
    engine::Resources::Instantiate(Paths::PrivacyPolicy);
}

void MainMenuListener::ShowChallangePanel() { MenuScreens::ReplaceTagged(kTag, Paths::ChallengePanel); }

void MainMenuListener::RateUs(std::string_view str) {
    ScreenServices::Play(Sounds::PlayButton);
    MenuScreens::OpenLink(str);
}

void MainMenuListener::MoreGames(std::string_view str) {
    ScreenServices::Play(Sounds::PlayButton);
    MenuScreens::OpenLink(str);
}

void MainMenuListener::Exit() {
    ScreenServices::Play(Sounds::SelectButton);
    engine::Application::Quit();
}

void MainMenuListener::FreeCoins() {
    ProfileTotals::Add(Keys::TotalGold, kFreeCoins);
    if (Instance) Instance->UpdateCashStatus();
}

// Each call starts a run of its own under the shared name, which is what lets ShowDialogue end
// them all together.
void MainMenuListener::FailVideo() { StartCoroutine(ShowDialogue(std::string(kFailVideoMessage)), "ShowDialogue"); }

void MainMenuListener::UpdateCashStatus() {
    ScreenServices::SetText(totalGold, engine::Prefs().GetInt(Keys::TotalGold, 0));
}

// Owns its copy of the message, because the caller's string may be gone before the coroutine is
// done.
engine::Routine MainMenuListener::ShowDialogue(std::string msg) {
    ScreenServices::SetActive(nameDialoguePanel, true);
    if (engine::Text* text = ScreenServices::FirstChildText(nameDialoguePanel)) text->text = std::move(msg);
    co_await engine::WaitForSeconds(kDialogueSeconds);
    // The first message to run out ends every other one and takes the panel down.
    StopCoroutine("ShowDialogue");
    ScreenServices::SetActive(nameDialoguePanel, false);
}
