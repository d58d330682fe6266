/*
 * Describes each setting as a constant record (its key, default, allowed values and a function
 * that hands a value to the running system) and works on those records with shared code.
 * `ApplyStored` hands the stored values out; later changes go through `Set` or `Step`, which write
 * the preference first and then apply it. `Value` reads and checks the preference on every call,
 * so no second copy can fall out of step. A new setting needs both its record and an entry in the
 * matching pointer table, or `ApplyStored` passes it over.
 */
#include "screens/GameSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FiniteClamp.h"
#include "platform/input/GamepadOptions.h"
#include "platform/kits/ScreenShakeSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/DisplayOptions.h"
#include "platform/services/QualitySettings.h"
#include "platform/ui/UiScale.h"
#include "player/ViewSettings.h"
#include "profile/ProfileKeys.h"
#include "profile/StoredSetting.h"
#include "screens/StoredKeyBindings.h"

using engine::AudioBus;
using engine::AudioSystem;
using engine::DisplayOptions;
using engine::GamepadOptions;
using engine::UiScale;

namespace {

// The order is the order `Step` walks: one step down from 30 switches the cap off, and 240 is the
// upper end.
constexpr std::array<int, 6> kFrameCaps{DisplayOptions::kNoFrameCap, 30, 60, 120, 144, 240};

// The choices are the level indices: three names give 0, 1, 2. The vector is static because the
// returned span only points into it; every call refills it, so a span should not be kept across a
// change in the number of levels.
std::span<const int> QualityChoices() {
    static std::vector<int> levels;
    levels.resize(engine::QualitySettings::names().size());
    std::iota(levels.begin(), levels.end(), 0);
    return levels;
}

// The level is an index into the names; one outside them shows "?" instead of reading past the
// end.
std::string QualityShown(int level) {
    const std::vector<std::string>& names = engine::QualitySettings::names();
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : "?";
}

std::string FrameCapShown(int cap) { return cap == DisplayOptions::kNoFrameCap ? "Off" : std::to_string(cap); }

// These tables hold only addresses, so they do not depend on the records defined further down
// being constructed first.
const FloatSetting* const kFloats[] = {
    &GameSettings::MasterVolume, &GameSettings::MusicVolume, &GameSettings::EffectsVolume, &GameSettings::FieldOfView,
    &GameSettings::HudScale,     &GameSettings::TextScale,   &GameSettings::PadDeadZone,   &GameSettings::PadLookSpeed};
const SwitchSetting* const kSwitches[] = {&GameSettings::InvertY, &GameSettings::FullScreen, &GameSettings::Vsync,
                                          &GameSettings::CameraShake};
const ChoiceSetting* const kChoices[] = {&GameSettings::QualityLevel, &GameSettings::FrameCap};

// An empty list accepts no value, which makes `Value` return the default.
bool IsChoice(const ChoiceSetting& setting, int value) {
    const std::span<const int> choices = setting.choices();
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

}  // namespace

// Here and in the records below, the system is looked up when the function is called, not when the
// record is built, so the records can exist before the engine does.
const FloatSetting GameSettings::MasterVolume{
    Keys::SettingsMasterVolume, 1.0f, 0.0f, 1.0f, SettingShown::Percent, [](float v) {
        AudioSystem::Current().SetMasterVolume(v);
    }};
const FloatSetting GameSettings::MusicVolume{
    Keys::SettingsMusicVolume, 1.0f, 0.0f, 1.0f, SettingShown::Percent, [](float v) {
        AudioSystem::Current().SetBusVolume(AudioBus::Music, v);
    }};
const FloatSetting GameSettings::EffectsVolume{
    Keys::SettingsEffectsVolume, 1.0f, 0.0f, 1.0f, SettingShown::Percent, [](float v) {
        AudioSystem::Current().SetBusVolume(AudioBus::Effects, v);
    }};
// The new value is not passed on, as `ApplyToPlayer` takes no argument; `Set` writes the
// preference before applying, so the stored value is already the new one at this call. `InvertY`
// works the same way.
const FloatSetting GameSettings::FieldOfView{
    Keys::SettingsFieldOfView,     ViewSettings::kDefaultFieldOfView,
    ViewSettings::kMinFieldOfView, ViewSettings::kMaxFieldOfView,
    SettingShown::Whole,           [](float) { ViewSettings::ApplyToPlayer(); }};
const FloatSetting GameSettings::HudScale{Keys::SettingsHudScale, 1.0f,
                                          UiScale::kMinHudScale,  UiScale::kMaxHudScale,
                                          SettingShown::Percent,  [](float v) { UiScale::Current().SetHudScale(v); }};
const FloatSetting GameSettings::TextScale{
    Keys::SettingsTextScale, 1.0f,
    UiScale::kMinTextScale,  UiScale::kMaxTextScale,
    SettingShown::Percent,   [](float v) { UiScale::Current().SetTextScale(v); }};
const FloatSetting GameSettings::PadDeadZone{Keys::SettingsPadDeadZone,
                                             GamepadOptions::kDefaultDeadZone,
                                             0.0f,
                                             GamepadOptions::kMaxDeadZone,
                                             SettingShown::Percent,
                                             [](float v) { GamepadOptions::Current().SetDeadZone(v); }};
const FloatSetting GameSettings::PadLookSpeed{
    Keys::SettingsPadLookSpeed,    GamepadOptions::kDefaultLookSpeed,
    GamepadOptions::kMinLookSpeed, GamepadOptions::kMaxLookSpeed,
    SettingShown::OneDecimal,      [](float v) { GamepadOptions::Current().SetLookSpeed(v); }};

const SwitchSetting GameSettings::InvertY{Keys::SettingsInvertY, false, [](bool) { ViewSettings::ApplyToPlayer(); }};
const SwitchSetting GameSettings::FullScreen{Keys::SettingsFullScreen, false,
                                             [](bool on) { DisplayOptions::Current().fullScreen = on; }};
const SwitchSetting GameSettings::Vsync{Keys::SettingsVsync, true,
                                        [](bool on) { DisplayOptions::Current().vsync = on; }};
const SwitchSetting GameSettings::CameraShake{
    Keys::SettingsCameraShake, true,
    [](bool on) { engine::Engine::Current().System<engine::ScreenShakeSystem>().shakesAllowed = on; }};

// The default is the level in force at the moment of asking, not a fixed number, so with nothing
// stored the setting reads as the running level.
const ChoiceSetting GameSettings::QualityLevel{
    Keys::SettingsQualityLevel, QualityChoices, [] { return engine::QualitySettings::GetQualityLevel(); },
    [](int level) { engine::QualitySettings::SetQualityLevel(level); }, QualityShown};
const ChoiceSetting GameSettings::FrameCap{Keys::SettingsFrameCap, [] { return std::span<const int>(kFrameCaps); },
                                           [] { return DisplayOptions::kNoFrameCap; },
                                           [](int cap) { DisplayOptions::Current().SetFrameCap(cap); }, FrameCapShown};

// Settings without a stored key are skipped, which leaves each system at its own starting value.
void GameSettings::ApplyStored() {
    const engine::PreferenceStore& prefs = engine::Prefs();
    for (const FloatSetting* setting : kFloats) {
        if (prefs.HasKey(setting->key)) setting->apply(Value(*setting));
    }
    for (const SwitchSetting* setting : kSwitches) {
        if (prefs.HasKey(setting->key)) setting->apply(Value(*setting));
    }
    for (const ChoiceSetting* setting : kChoices) {
        const int value = Value(*setting);
        // A choice equal to the default is not applied again. A stored cap of 75 is not on the
        // list, so it reads as no cap and is skipped too; this counts on the systems starting out
        // at their defaults.
        if (prefs.HasKey(setting->key) && value != setting->defaultValue()) setting->apply(value);
    }
    StoredKeyBindings::Load();
}

float GameSettings::Value(const FloatSetting& setting) {
    return StoredSetting::Float(setting.key, setting.defaultValue, setting.low, setting.high);
}

bool GameSettings::Value(const SwitchSetting& setting) {
    return StoredSetting::Switch(setting.key, setting.defaultValue);
}

// An unlisted number falls back to the default instead of moving to the nearest choice: a stored
// cap of 100 does not become 120.
int GameSettings::Value(const ChoiceSetting& setting) {
    const int fallback = setting.defaultValue();
    const int stored = engine::Prefs().GetInt(setting.key, fallback);
    return IsChoice(setting, stored) ? stored : fallback;
}

void GameSettings::Set(const FloatSetting& setting, float value) {
    // The same limited value is stored and applied, so the running system and the next start
    // agree.
    const float kept = engine::FiniteClamp(value, setting.low, setting.high, setting.defaultValue);
    engine::Prefs().SetFloat(setting.key, kept);
    setting.apply(kept);
}

void GameSettings::Set(const SwitchSetting& setting, bool on) {
    engine::Prefs().SetInt(setting.key, on ? 1 : 0);
    setting.apply(on);
}

// Only the sign of `step` counts, and 0 moves down like a negative one. From a cap of 60, at index
// 2, a step up gives 120 and a step down 30. At either end the choice stays but is still stored
// and applied again.
void GameSettings::Step(const ChoiceSetting& setting, int step) {
    const std::span<const int> choices = setting.choices();
    // Without choices `last` would be -1, and a clamp with its upper bound below its lower one is
    // undefined.
    if (choices.empty()) return;
    // If even the default is not on the list, this is the list's size, and a step either way lands
    // on the last choice.
    const auto at = std::find(choices.begin(), choices.end(), Value(setting)) - choices.begin();
    const auto last = static_cast<std::ptrdiff_t>(choices.size()) - 1;
    const int chosen = choices[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(at + (step > 0 ? 1 : -1), 0, last))];
    engine::Prefs().SetInt(setting.key, chosen);
    setting.apply(chosen);
}

std::string GameSettings::Shown(const FloatSetting& setting, float value) {
    switch (setting.shown) {
        case SettingShown::Percent:
            return std::to_string(std::lround(value * 100.0f)) + "%";
        case SettingShown::OneDecimal: {
            // Rounding to tenths before splitting carries correctly: 2.96 becomes 30 and shows
            // "3.0". The split needs a value of zero or more, since the remainder of a negative
            // one has its own minus sign.
            const long tenths = std::lround(value * 10.0f);
            return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        }
        case SettingShown::Whole:
            return std::to_string(std::lround(value));
    }
    return {};
}

// Flips the stored value, not the window's current state; with nothing stored, the first toggle
// turns full screen on.
void GameSettings::ToggleFullScreen() { Set(FullScreen, !Value(FullScreen)); }
