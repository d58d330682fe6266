#include "screens/LevelPauseListener.h"

#include <cmath>
#include <limits>

#include "device/SoundNames.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "player/ScreenHold.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ResourcePaths.h"
#include "screens/HudMenuListener.h"
#include "screens/ScreenServices.h"

namespace {

void ShowSwitch(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool value) {
    ScreenServices::SetActive(on, value);
    ScreenServices::SetActive(off, !value);
}

constexpr float kLargestShown = 1e9f;
// Read in place of a missing sensitivity, or one stored as another type (or as NaN).
constexpr float kNothingStored = std::numeric_limits<float>::quiet_NaN();

bool StoredOn(std::string_view key) { return engine::Prefs().GetInt(key, 0) == 1; }

}  // namespace

// The screen holds the game from its creation: the HUD slows the game after making it.
void LevelPauseListener::Awake() { ScreenHold::Hold(*this); }

void LevelPauseListener::Start() {
    Constants.aimAssist = StoredOn(Keys::AimAssist);
    ShowSwitch(AimAssistOn, AimAssistOff, Constants.aimAssist);
    Constants.autoShoot = StoredOn(Keys::AutoShoot);
    ShowSwitch(AutoShootOn, AutoShootOff, Constants.autoShoot);
    ScreenServices::ShowBanner();
    // The slider takes the stored value without writing it back, and the look takes what the
    // slider shows: a level starts at its own sensitivity, and a slider already at the value the
    // player moves it to announces no change. With no sensitivity stored the slider shows 0 and
    // the look keeps its value.
    if (engine::Slider* slider = sensitivitySlider.Get()) {
        const float stored = engine::Prefs().GetFloat(Keys::sensitivityValue, kNothingStored);
        const bool found = !std::isnan(stored);
        slider->SetValueWithoutNotify(found ? stored : 0.0f);
        if (found) Constants.sensitivity = slider->value();
        ScreenServices::SetText(sensitivityValue, OneDecimal(slider->value()));
    }
    ScreenServices::ShowRectBanner();
}

std::string LevelPauseListener::OneDecimal(float value) {
    // The slider keeps the value finite and small; anything else shows as 0.0.
    const bool shown = std::isfinite(value) && std::fabs(value) < kLargestShown;
    const long long tenths = shown ? std::llround(static_cast<double>(value) * 10.0) : 0;
    const long long size = tenths < 0 ? -tenths : tenths;
    // Appended rather than joined with +, which g++ 12 at -O3 misreads as an overlapping copy.
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(size / 10);
    text += '.';
    text += std::to_string(size % 10);
    return text;
}

void LevelPauseListener::AutoShootOnFunc() { SetAutoShoot(false); }

void LevelPauseListener::AutoShootOffFunc() { SetAutoShoot(true); }

void LevelPauseListener::AimAssistOnFunc() { SetAimAssist(false); }

void LevelPauseListener::AimAssistOffFunc() { SetAimAssist(true); }

void LevelPauseListener::SetAutoShoot(bool on) {
    engine::Prefs().SetInt(Keys::AutoShoot, on ? 1 : 0);
    Constants.autoShoot = on;
    ShowSwitch(AutoShootOn, AutoShootOff, on);
}

void LevelPauseListener::SetAimAssist(bool on) {
    engine::Prefs().SetInt(Keys::AimAssist, on ? 1 : 0);
    Constants.aimAssist = on;
    ShowSwitch(AimAssistOn, AimAssistOff, on);
}

// The slider's own value is what counts; `val` is the value it announced.
void LevelPauseListener::UpdateSensitivity(float /*val*/) {
    const engine::Slider* slider = sensitivitySlider.Get();
    if (!slider) return;
    engine::Prefs().SetFloat(Keys::sensitivityValue, slider->value());
    Constants.sensitivity = engine::Prefs().GetFloat(Keys::sensitivityValue, 0.0f);
    ScreenServices::SetText(sensitivityValue, OneDecimal(Constants.sensitivity));
}

void LevelPauseListener::Resume() {
    ScreenServices::Play(Sounds::SelectButton);
    if (HudMenuListener::Instance) HudMenuListener::Instance->ShowUIBeforePause();
    engine::Time::SetTimeScale(1.0f);
    ScreenServices::HideRectBanner();
    engine::Object::Destroy(&gameObject());
}

void LevelPauseListener::Restart() {
    ScreenServices::Play(Sounds::SelectButton);
    // The time scale stays slowed: the reloaded level's player sets it back when it starts.
    StartCoroutine(ScreenServices::LeaveLevel(loadingPanel, {}, engine::SceneManager::GetActiveScene().buildIndex),
                   "Leave");
}

void LevelPauseListener::Menu() {
    ScreenServices::Play(Sounds::SelectButton);
    Constants.selectedMode = ModeTable::kNoMode;
    if (HudMenuListener::Instance) HudMenuListener::Instance->HideAllUI();
    // The main menu sets the time scale back when it opens.
    StartCoroutine(ScreenServices::LeaveLevel(loadingPanel, "MainMenu", -1), "Leave");
}

void LevelPauseListener::ShowSettings() {
    ScreenServices::Play(Sounds::ButtonClick2);
    engine::Resources::Instantiate(Paths::SettingsMenu);
}

void LevelPauseListener::Store() {
    ScreenServices::Play(Sounds::ButtonClick2);
    engine::Resources::Instantiate(Paths::StoreMenu);
}
