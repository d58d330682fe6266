#include "screens/HudMenuListener.h"

#include "platform/core/FunctionGuard.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/input/InputMapper.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "player/FPSPlayer.h"
#include "player/ScreenHold.h"
#include "profile/ChallengeLadder.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"

namespace {

constexpr float kToastSeconds = 1.0f;

// A switch stored as 1 or 0; a first run stores it as on.
bool StoredSwitch(std::string_view key) {
    engine::PreferenceStore& prefs = engine::Prefs();
    // Only a missing key is filled in, so a player's stored 0 is kept; a value other than 1 reads
    // as off.
    if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    return prefs.GetInt(key, 0) == 1;
}

// Takes one from a stored count and shows what is left; a count of 0 or less is left alone.
bool TakeOne(std::string_view key, const engine::Ref<engine::Text>& readout) {
    engine::PreferenceStore& prefs = engine::Prefs();
    const int count = prefs.GetInt(key, 0);
    // False tells the caller that nothing was spent; neither the store nor the readout has been
    // touched.
    if (count <= 0) return false;
    prefs.SetInt(key, count - 1);
    ScreenServices::SetText(readout, count - 1);
    return true;
}

// A prefix and a number; appended rather than joined with +, which g++ 12 at -O3 misreads
// as an overlapping copy.
std::string Prefixed(std::string_view prefix, int value) {
    std::string text(prefix);
    text += std::to_string(value);
    return text;
}

// The layouts belong to the scene's HUD, whichever HUD component is asked.
void ShowLayouts(HudMenuListener& asked, bool main, bool mounted) {
    HudMenuListener& hud = HudMenuListener::Instance ? *HudMenuListener::Instance : asked;
    ScreenServices::SetActive(hud.HUD_Main, main);
    ScreenServices::SetActive(hud.HUD_MountedGun, mounted);
}

}  // namespace

void HudMenuListener::Start() {
    Instance = this;
    Constants.aimAssist = StoredSwitch(Keys::AimAssist);
    Constants.autoShoot = StoredSwitch(Keys::AutoShoot);
    ShowAutoShoot(Constants.autoShoot);
    ScreenServices::SetText(medkitsRemainingText, engine::Prefs().GetInt(Keys::TotalMedkits, 0));
    ScreenServices::SetText(grenadesRemainingText, engine::Prefs().GetInt(Keys::TotalGrenades, 0));
    UpdateTotalEnemies();
    engine::FrameworkEvents::Get().grenadeThrown.AddListener([this] { ConsumeAndUpdateGrenades(); }, this);
}

void HudMenuListener::Update() {
    if (engine::InputMapper::Press(engine::InputAction::PauseScreen) && !PauseButtonShown() && InPlay()) PauseScene();
}

bool HudMenuListener::PauseButtonShown() const {
    const engine::Button* button = pauseButton.Get();
    return button && button->gameObject().activeInHierarchy();
}

// The level is in play: no screen holds it (pause, fail), it is not frozen (the in-game menu, the
// freeze key), it is not won, and the player lives.
bool HudMenuListener::InPlay() const {
    const FPSPlayer* player = playerComponent.Get();
    return !ScreenHold::held() && engine::Time::timeScale() > 0.0f && !Constants.levelClear && player &&
           !player->dead();
}

void HudMenuListener::UpdateTotalEnemies() {
    ScreenServices::SetText(enemiesRemainingText, Constants.enemiesKilled);
    // The slash and dash belong to the second text of each pair: 4 kills of 12 show as "4" and
    // "/12", mode 2 level 5 as "2" and "-5".
    ScreenServices::SetText(totalEnemiesText, Prefixed("/", Constants.totalEnemies));
    ScreenServices::SetText(sceneNumText, Constants.selectedMode);
    ScreenServices::SetText(levelNumText, Prefixed("-", Constants.selectedLevel));
}

engine::Routine HudMenuListener::ShowDialogue(std::string msg) {
    // The routine may run on another component, so it keeps the box, not this HUD.
    const engine::Ref<engine::GameObject> box = dialogueBox;
    ScreenServices::SetActive(box, true);
    const engine::FunctionGuard shown([box] { ScreenServices::SetActive(box, false); });
    if (engine::Text* text = ScreenServices::FirstChildText(box)) text->text = std::move(msg);
    co_await engine::WaitForSeconds(kToastSeconds);
}

void HudMenuListener::HideAllUI() { ShowLayouts(*this, false, false); }

void HudMenuListener::ShowUIMain() { ShowLayouts(*this, true, false); }

void HudMenuListener::ShowUIMounted() { ShowLayouts(*this, false, true); }

void HudMenuListener::ShowUIBeforePause() {
    ShowLayouts(*this, mainBeforePause_, mountedBeforePause_);
    DrawLevelFade(true);
}

// The level's fade panel covers every interface; a pause during the level's opening fade would
// leave the pause screen under it, frozen dark. The fade is not drawn while the screen is up and
// goes on where it stood once the game runs again.
void HudMenuListener::DrawLevelFade(bool drawn) const {
    const FPSPlayer* player = playerComponent.Get();
    engine::GameObject* fade = player ? player->levelLoadFadeObj.Get() : nullptr;
    if (auto* canvas = fade ? fade->GetComponentInParent<engine::Canvas>() : nullptr) canvas->SetEnabled(drawn);
}

void HudMenuListener::ConsumeAndUpdateGrenades() { TakeOne(Keys::TotalGrenades, grenadesRemainingText); }

void HudMenuListener::ConsumeAndUpdateMedKits() {
    // With no medkit left the handler ends here, without healing and without a step on the
    // useMedkit ladder.
    if (!TakeOne(Keys::TotalMedkits, medkitsRemainingText)) return;
    if (FPSPlayer* player = playerComponent.Get()) {
        player->HealPlayer(player->maximumHitPoints, false);
        ScreenServices::SetActive(player->healEffect, true);
    }
    ChallengeLadder::useMedkit.Count();
}

// Despite its name this turns auto-shoot off, and ShowAutoShoot then swaps the AutoOn object for
// AutoOff. The preference carries the choice to the next Start, Constants to the running level.
void HudMenuListener::AutoOnFunc() {
    engine::Prefs().SetInt(Keys::AutoShoot, 0);
    Constants.autoShoot = false;
    ShowAutoShoot(false);
}

// The mirror of AutoOnFunc: it turns auto-shoot on and brings the AutoOn object back.
void HudMenuListener::AutoOffFunc() {
    engine::Prefs().SetInt(Keys::AutoShoot, 1);
    Constants.autoShoot = true;
    ShowAutoShoot(true);
}

void HudMenuListener::ShowAutoShoot(bool on) {
    ScreenServices::SetActive(AutoOn, on);
    ScreenServices::SetActive(AutoOff, !on);
}

void HudMenuListener::PauseScene() {
    mainBeforePause_ = HUD_Main && HUD_Main->activeSelf();
    mountedBeforePause_ = HUD_MountedGun && HUD_MountedGun->activeSelf();
    DrawLevelFade(false);
    engine::Resources::Instantiate(Paths::LevelPauseMenu);
    HideAllUI();
    engine::Time::SetTimeScale(kPausedTimeScale);
}

void HudMenuListener::RestartScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name); }

void HudMenuListener::ChangeScene(int scnName) {
    // One number serves as both the mode and the scene to load, so the two numberings have to
    // agree.
    Constants.selectedMode = scnName;
    engine::SceneManager::LoadScene(scnName);
}

void HudMenuListener::SetQuality(int qualityIndex) { engine::QualitySettings::SetQualityLevel(qualityIndex); }

void HudMenuListener::LongPressDialogue() { ScreenServices::SetActive(rotatingGunEmersiveUI, true); }
