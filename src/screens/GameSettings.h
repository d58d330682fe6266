#pragma once
// GameSettings: the settings screen's values, each a row: its stored key, its default and
// range, how the screen shows it, and where it takes effect (the mixer, the display options,
// the interface scale, the pad, the camera shake kit, the quality level, the player's view). A
// change is stored and applied at once; ApplyStored applies every stored value when the game
// starts, and leaves what nobody stored as the engine has it.

#include <span>
#include <string>
#include <string_view>

// How a value reads on the screen.
enum class SettingShown { Percent, OneDecimal, Whole };

struct FloatSetting {
    std::string_view key;
    float defaultValue;
    float low;
    float high;
    SettingShown shown;
    void (*apply)(float value);
};

struct SwitchSetting {
    std::string_view key;
    bool defaultValue;
    void (*apply)(bool on);
};

// A value chosen from a list by stepping through it.
struct ChoiceSetting {
    std::string_view key;
    std::span<const int> (*choices)();
    int (*defaultValue)();
    void (*apply)(int value);
    std::string (*shown)(int value);
};

class GameSettings {
public:
    static const FloatSetting MasterVolume;
    static const FloatSetting MusicVolume;
    static const FloatSetting EffectsVolume;
    static const FloatSetting FieldOfView;
    static const FloatSetting HudScale;
    static const FloatSetting TextScale;
    static const FloatSetting PadDeadZone;
    static const FloatSetting PadLookSpeed;
    static const SwitchSetting InvertY;
    static const SwitchSetting FullScreen;
    static const SwitchSetting Vsync;
    static const SwitchSetting CameraShake;
    static const ChoiceSetting QualityLevel;
    static const ChoiceSetting FrameCap;

    // Every stored setting, applied (the key bindings too); run once the game's engine is up.
    static void ApplyStored();

    static float Value(const FloatSetting& setting);
    static bool Value(const SwitchSetting& setting);
    static int Value(const ChoiceSetting& setting);
    // Stores the value (clamped to the setting's range) and applies it.
    static void Set(const FloatSetting& setting, float value);
    static void Set(const SwitchSetting& setting, bool on);
    // Moves one choice up (`step` 1) or down (-1) from the current value, stopping at the ends.
    static void Step(const ChoiceSetting& setting, int step);
    static std::string Shown(const FloatSetting& setting, float value);

    // F11 and Alt+Enter: full screen on or off, stored.
    static void ToggleFullScreen();
};
