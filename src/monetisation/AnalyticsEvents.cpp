/*
 * Builds the names of the logged events and passes them to the analytics client. Level events
 * combine the selected mode, held in memory, with the current level from the preferences, so both
 * must be set before a name is built.
 */
#include "monetisation/AnalyticsEvents.h"

#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"

// Starts with an underscore of its own, so a clear of level 7 in mode 2 reads
// "Level_Clear__ModeNum_2_LevelNum_7". A level never stored counts as 0.
std::string AnalyticsEvents::ModeAndLevel() {
    return "_ModeNum_" + std::to_string(Constants.selectedMode) + "_LevelNum_" +
           std::to_string(engine::Prefs().GetInt(Keys::CurrentLevel, 0));
}

std::string AnalyticsEvents::LevelStarted() {
    return "ModeNum_" + std::to_string(Constants.selectedMode) + "_LevelStarted_" +
           std::to_string(engine::Prefs().GetInt(Keys::CurrentLevel, 0));
}

std::string AnalyticsEvents::LevelClear() { return "Level_Clear_" + ModeAndLevel(); }
std::string AnalyticsEvents::LevelFail() { return "Level_Fail_" + ModeAndLevel(); }
std::string AnalyticsEvents::SurvivalWave(int wave) { return "Survival_Wave_" + std::to_string(wave); }
std::string AnalyticsEvents::GunPurchased(std::string_view weapon) { return "GunPurchased " + std::string(weapon); }

std::string AnalyticsEvents::Focus(bool paused) {
    // Outside a level the mode and level say nothing useful, so the name carries the current menu
    // panel instead.
    if (!Constants.isInLevelAnalytic) {
        return (paused ? "FocusTrue_Menu_" : "FocusFalse_Menu_") + Constants.currentMenuPanel;
    }
    return (paused ? "FocusTrue_Level_" : "FocusFalse_") + ModeAndLevel();
}

// Tested from the top with exclusive bounds: 40.5 gives "FPS_41-50", while exactly 40 falls to
// "FPS_31-40".
std::string_view AnalyticsEvents::FrameRateBand(float fps) {
    if (fps > 50.0f) return "FPS>50";
    if (fps > 40.0f) return "FPS_41-50";
    if (fps > 30.0f) return "FPS_31-40";
    if (fps > 20.0f) return "FPS_21-30";
    return "FPS<20";
}

void AnalyticsEvents::Log(std::string_view name) { engine::AnalyticsClient::Current().LogEvent(name); }
