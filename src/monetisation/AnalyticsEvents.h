#pragma once
// AnalyticsEvents: the names of every analytics event the game logs, built in one place. An
// event is a bare name; what it says (mode, level, wave, weapon, menu panel, frame-rate band) is
// packed into the name. The functions read the pieces from Constants and the profile at the
// moment of the call, and Log hands a name to the analytics client.

#include <string>
#include <string_view>

class AnalyticsEvents {
public:
    static constexpr std::string_view kGameStarted = "GameStarted";
    static constexpr std::string_view kModeLevels = "Mode_Levels";
    static constexpr std::string_view kModeSurvival = "Mode_Survival";
    static constexpr std::string_view kSurvivalStarted = "Survival_Started_";
    static constexpr std::string_view kApplicationExited = "ApplicationExited";

    // "ModeNum_<mode>_LevelStarted_<level>".
    static std::string LevelStarted();
    // "Level_Clear__ModeNum_<mode>_LevelNum_<level>".
    static std::string LevelClear();
    // "Level_Fail__ModeNum_<mode>_LevelNum_<level>".
    static std::string LevelFail();
    // "Survival_Wave_<wave>", the wave that has just ended.
    static std::string SurvivalWave(int wave);
    // "GunPurchased <weapon>", one blank between.
    static std::string GunPurchased(std::string_view weapon);
    // The application paused (true) or resumed: the level form while the in-level flag is set,
    // else the menu form with the last menu panel.
    static std::string Focus(bool paused);
    // The band of a frame rate, from "FPS>50" down to "FPS<20"; an infinite rate is above 50.
    static std::string_view FrameRateBand(float fps);

    static void Log(std::string_view name);

private:
    // "_ModeNum_<mode>_LevelNum_<level>", the tail the level-bound events share.
    static std::string ModeAndLevel();
};
