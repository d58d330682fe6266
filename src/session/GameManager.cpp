/*
 * Runs a mission level from setup to its closing menu. OnEnable resets the shared counters in
 * Constants, builds the level, then places and equips the player; Start follows with music,
 * reporting, the weapon and the death listener. LevelClear and LevelFail both pass through
 * EndSession, so only the first of them hides the level's interface and opens its menu. The timed
 * sequences are coroutines, and they check the HUD and the fade for presence when they reach them.
 */
#include "session/GameManager.h"

#include <string>
#include <utility>

#include "device/AudioManager.h"
#include "device/SoundNames.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/framework/BleedEffect.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "player/FPSPlayer.h"
#include "player/LevelLoadFade.h"
#include "profile/ChallengeLadder.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/ResourcePaths.h"
#include "profile/WeaponSlots.h"
#include "screens/HudMenuListener.h"
#include "session/PlayerLoadout.h"

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;

namespace {

constexpr int kTargetFrameRate = 120;
constexpr float kFpsReportDelay = 5.0f;
constexpr float kDeltaSmoothing = 0.1f;

void PlayMusic(std::string_view stop, std::string_view play) {
    // Without an audio manager both calls are skipped and the level runs silent.
    if (!AudioManager::Instance) return;
    AudioManager::Instance->Stop(stop);
    AudioManager::Instance->Play(play);
}

}  // namespace

void GameManager::Awake() { Instance = this; }

void GameManager::OnEnable() {
    // The scoreboard is reset on creation, before any first frame, so the HUD that starts
    // next shows this level's count and not the last one's.
    Constants.waveNumber = 0;
    Constants.levelClear = false;
    Constants.enemiesKilled = 0;
    Constants.waveLastAI = false;
    Constants.isInLevelAnalytic = true;
    Constants.enemiesSpawned = 0;
    Constants.headshotScore = 0;
    Constants.coinCollected = 0;

    if (Envo) Envo->SetActive(true);
    const int level = Constants.selectedLevel;
    // Levels are numbered from 1 and the list from 0, so level 3 is built from entry 2. A number
    // outside the list is logged and setup carries on without level content.
    if (level >= 1 && level <= static_cast<int>(Levels.size())) {
        engine::Object::Instantiate(Levels[static_cast<std::size_t>(level - 1)]);
    } else {
        engine::Debug::LogError("GameManager: no level template for level {}", level);
    }
    // Looked up after the level is built, so that a spawn point brought in by the level's template
    // can be found. If there is none, the player stays where the scene put it.
    playerSpawner = GameObject::FindWithTag("PlayerSpawner");
    if (playerSpawner && fpsRoot) {
        fpsRoot->transform().SetPosition(playerSpawner->transform().position());
        fpsRoot->transform().SetRotation(playerSpawner->transform().rotation());
    }
    // This count lives in the preferences, not in Constants, so it needs its own reset or it would
    // carry over from the last level.
    engine::Prefs().SetInt(Keys::headshot, 0);
    // Before any first frame, so the inventory raises the carried weapon first (no other weapon
    // passes through the hand) and the HUD's first frame shows its ammunition.
    PlayerLoadout::Equip();
}

void GameManager::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    PlayMusic(Sounds::MainMenu, Sounds::GameplayBg);

    engine::BleedEffect::SetMinBloodAmount(0.0f);
    StartCoroutine(LogFPS(), "LogFPS");
    AnalyticsEvents::Log(AnalyticsEvents::LevelStarted());

    ShowGunAfterDisablingAnimCamera(Constants.currentWeapon);
    ListenForThePlayersDeath();
}

// The level fails on the player's own runner, so the sequence stops with the player.
void GameManager::ListenForThePlayersDeath() {
    if (!fpsPlayerComponent) return;
    fpsPlayerComponent->died.AddListener([this](FPSPlayer& player) { player.StartCoroutine(LevelFail(), "LevelFail"); },
                                         this);
}

// Moves a tenth of the way to the latest frame time, so one slow frame hardly shows. From 0, with
// steady frames of 0.02 s, it reads 0.002, then 0.0038, and closes in on 0.02. Real time keeps it
// independent of slow motion and pauses.
void GameManager::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kDeltaSmoothing; }

Routine GameManager::LogFPS() {
    co_await WaitForSeconds(kFpsReportDelay);
    // The wait gives the average time to climb from its starting 0, which would otherwise make the
    // rate look far too high. A smoothed 0.02 s is reported as 50 frames a second.
    AnalyticsEvents::Log(AnalyticsEvents::FrameRateBand(1.0f / deltaTime));
}

void GameManager::ShowGunAfterDisablingAnimCamera(int weaponNum) {
    engine::WeaponInventory* inventory = PlayerLoadout::InventoryOf(fpsPlayerComponent.Get());
    if (inventory == nullptr) return;
    // SelectWeapon is a coroutine, so it must be started on a runner; calling it alone would not
    // carry the weapon change through.
    StartCoroutine(inventory->SelectWeapon(weaponNum, false, false));
}

// The exchange sets the flag and returns its old value in one step: the first call gives true,
// later ones false. Nothing here sets it back, so one manager ends one session.
bool GameManager::EndSession() { return !std::exchange(sessionEnded_, true); }

void GameManager::HideLevelUi() const {
    if (fpsPlayerComponent && fpsPlayerComponent->canvasObj) fpsPlayerComponent->canvasObj->SetActive(false);
    if (HudMenuListener::Instance) HudMenuListener::Instance->HideAllUI();
}

Routine GameManager::LevelClear() {
    // Claimed before the first wait, so a death during the two seconds before the menu cannot
    // start the fail sequence as well.
    if (!EndSession()) co_return;
    ClearChallange();
    // Set ahead of the waits, so code that reads the flag knows the level is won while the HUD is
    // still up.
    Constants.levelClear = true;
    co_await WaitForSeconds(1.0f);
    HideLevelUi();
    co_await WaitForSeconds(1.0f);
    engine::Resources::Instantiate(Paths::LevelClearMenu);
}

Routine GameManager::LevelFail() {
    if (!EndSession()) co_return;
    // Slower than a clear: the interface goes after two seconds and the menu comes after four,
    // against one and two.
    co_await WaitForSeconds(2.0f);
    HideLevelUi();
    co_await WaitForSeconds(2.0f);
    engine::Resources::Instantiate(Paths::LevelFailMenu);
}

void GameManager::ClearChallange() {
    if (ChallengeLadder::clearLevel.Count() == 0) engine::Debug::Log("Chlng   0 Completed");
}

void GameManager::FadeIn() {
    if (LevelLoadFade::Instance) LevelLoadFade::Instance->FadeOnly(1.5f, true);
}

void GameManager::FadeOutAndIn() {
    if (LevelLoadFade::Instance) LevelLoadFade::Instance->FadeOnly(1.0f, false);
}

void GameManager::UnMount() { StartCoroutine(UnmountDelay(), "UnmountDelay"); }

Routine GameManager::UnmountDelay() {
    if (LevelLoadFade::Instance) LevelLoadFade::Instance->FadeOnly(0.5f, false);
    // The half-second fade has finished by the time this wait ends, so the HUD panels are swapped
    // behind it.
    co_await WaitForSeconds(1.0f);
    if (HudMenuListener::Instance) {
        if (HudMenuListener::Instance->HUD_Main) HudMenuListener::Instance->HUD_Main->SetActive(true);
        if (HudMenuListener::Instance->HUD_MountedGun) HudMenuListener::Instance->HUD_MountedGun->SetActive(false);
    }
    ShowGunAfterDisablingAnimCamera(WeaponSlots::kHandBack);
    // Raised last, so listeners find the normal HUD back and the hand weapon already on its way
    // up.
    unmounted.Invoke();
}
