#pragma once
// AutoplayObserver: watches a running game once per frame, after the frame, and writes what
// changed to the transcript: scene loads, soldiers placed, kills and headshots, the HUD's
// readouts and toasts, screens that open (the level's and the menus'), analytics events, gold,
// gems, the equipped weapon, weapons bought, challenges achieved and collected, and the engine's
// log lines. It only reads the scene, the profile and the run values; it hooks no game class.
// Each time an end screen opens it keeps what the screen shows, for the run's summary.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Transcript.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace engine {
class NpcBrain;
}

class GameManagerSurvival;

class AutoplayObserver {
public:
    // What the end screen showed when it opened.
    struct EndScreen {
        std::string result;  // "clear" or "fail"
        int kills = 0;
        std::vector<std::pair<std::string, std::string>> reward;  // part name, shown text
    };

    // A profile key shown in the transcript when its value changes.
    struct WatchedKey {
        std::string key;
        int value;
    };

    explicit AutoplayObserver(Transcript& transcript);

    void Observe();

    // The end screen opened last, once it has shown its reward.
    const std::optional<EndScreen>& endScreen() const { return endScreen_; }
    int sceneLoads() const { return sceneLoads_; }
    // Survival waves that have ended since the observer started.
    int survivalWavesEnded() const { return survivalWavesEnded_; }

private:
    struct Readout {
        const char* name;
        std::string shown;
    };
    struct WatchedScreen {
        const char* name;
        engine::Ref<engine::GameObject> seen;
    };

    void Add(const std::string& kind, const std::string& text, nlohmann::json data = nlohmann::json::object());
    void WatchLog();
    void WatchScene();
    void WatchSoldiers();
    void WatchScoreboard();
    void WatchHud();
    void WatchReadout(Readout& readout, std::string shown);
    void WatchToast();
    void WatchScreens();
    void WatchAnalytics();
    void WatchGold();
    void WatchMenus();
    void WatchMenu(WatchedScreen& screen, engine::GameObject* found);
    void WatchProfile();
    void WatchKeys(std::vector<WatchedKey>& keys, const char* kind, const char* label);
    void WatchKey(WatchedKey& key, const char* kind, const char* label);
    void ReadEndScreen();
    void WatchSurvival();

    Transcript& transcript_;
    engine::LogCapture log_;
    std::size_t logLines_ = 0;
    engine::Ref<engine::GameObject> player_;
    std::string sceneName_;
    int sceneLoads_ = 0;
    std::vector<engine::Ref<engine::NpcBrain>> soldiers_;
    int soldiersPlaced_ = 0;
    int kills_ = 0;
    int headshotScore_ = 0;
    Readout killText_{"kills", {}};
    Readout medkitText_{"medkits", {}};
    Readout grenadeText_{"grenades", {}};
    Readout healthText_{"health", {}};
    std::string toast_;
    std::vector<WatchedScreen> screens_;
    std::vector<WatchedScreen> menus_;
    WatchedKey gems_;
    WatchedKey weaponIndex_;
    std::vector<WatchedKey> weaponsOwned_;
    std::vector<WatchedKey> challengesAchieved_;
    std::vector<WatchedKey> challengesCollected_;
    std::size_t analyticsEvents_ = 0;
    int gold_ = 0;
    engine::Ref<engine::GameObject> openingScreen_;
    int openingFrame_ = -1;
    std::optional<EndScreen> endScreen_;
    // A survival run: the map shown, the wave seen running and the waves that ended.
    engine::Ref<GameManagerSurvival> survivalSession_;
    int survivalWave_ = 0;
    int survivalCountSeen_ = 0;  // of the current run's wave manager
    int survivalWavesEnded_ = 0;
    WatchedKey cash_;
};
