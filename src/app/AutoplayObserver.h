#pragma once
// AutoplayObserver: watches a running level once per frame, after the frame, and writes what
// changed to the transcript: scene loads, soldiers placed, kills and headshots, the HUD's
// readouts and toasts, screens that open, analytics events, gold, and the engine's log lines.
// It only reads the scene and the run values; it hooks no game class. Once an end screen has
// opened it keeps what the screen shows, for the run's summary.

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

class AutoplayObserver {
public:
    // What the end screen showed when it opened.
    struct EndScreen {
        std::string result;  // "clear" or "fail"
        int kills = 0;
        std::vector<std::pair<std::string, std::string>> reward;  // part name, shown text
    };

    explicit AutoplayObserver(Transcript& transcript);

    void Observe();

    const std::optional<EndScreen>& endScreen() const { return endScreen_; }
    int sceneLoads() const { return sceneLoads_; }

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
    void ReadEndScreen();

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
    std::size_t analyticsEvents_ = 0;
    int gold_ = 0;
    engine::Ref<engine::GameObject> openingScreen_;
    int openingFrame_ = -1;
    std::optional<EndScreen> endScreen_;
};
