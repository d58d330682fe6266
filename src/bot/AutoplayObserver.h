#pragma once
// AutoplayObserver: watches a running game once per frame, after the frame, and writes what
// changed to the transcript: scene loads, soldiers placed, kills and headshots, the HUD's
// readouts (the ammunition readout among them), the hit markers, toasts and kill-streak texts, screens that open (the
// level's and the menus'), analytics events, gold, gems, weapons bought, challenges achieved and collected, and the
// engine's log lines. What happened at once is written as the game announces it: the blasts of explosives with what
// each hit, the coins and pickups taken (what a coin paid, a weapon's reserve before and after, a weapon granted or
// dropped), each popup made, and the weapon the player equipped with the inventory's equip button (a default the game
// writes is no equip). Beside those announcements it only reads the scene, the profile and the run values. Each time
// an end screen opens it keeps what the screen shows, for the run's summary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bot/AutoplayPauseWatch.h"
#include "bot/AutoplayPlayerWatch.h"
#include "bot/AutoplaySetPieceWatch.h"
#include "bot/Transcript.h"
#include "combat/ExplosiveBlast.h"
#include "combat/WeaponPickupUse.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeptComponent.h"
#include "platform/core/ListenerList.h"
#include "platform/log/Debug.h"

namespace engine {
class Button;
class NpcBrain;
class Text;
}  // namespace engine

class FPSPlayer;
class GameManagerSurvival;
class InventoryManager;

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
    ~AutoplayObserver();
    AutoplayObserver(const AutoplayObserver&) = delete;
    AutoplayObserver& operator=(const AutoplayObserver&) = delete;

    void Observe();

    // The end screen opened last, once it has shown its reward.
    const std::optional<EndScreen>& endScreen() const { return endScreen_; }
    int sceneLoads() const { return sceneLoads_; }
    // The soldiers announced that are still alive, kept to tell them from new ones.
    std::size_t soldiersKept() const { return soldiers_.size(); }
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
    void WatchBlasts();
    void WatchScoreboard();
    void WatchHud();
    // A readout shown as the two texts side by side (the second often empty).
    void WatchReadout(Readout& readout, std::string_view shown, std::string_view more = {});
    void WatchHitMarker(const FPSPlayer& vitals);
    void WatchToast();
    void WatchKillStreak();
    void WatchScreens();
    void WatchPopups();
    void WatchAnalytics();
    void WatchGold();
    void WatchMenus();
    void WatchMenu(WatchedScreen& screen, engine::GameObject* found);
    // Whether the store was written since `mark`, which moves to now: profile keys are read only then.
    static bool ProfileChangedSince(std::uint64_t& mark);
    void WatchProfile(bool equipPressed);
    void ListenToEquip();
    void WatchKeys(std::vector<WatchedKey>& keys, const char* kind, const char* label);
    void WatchKey(WatchedKey& key, const char* kind, const char* label);
    void ReadEndScreen();
    void ListenToPickups();
    void CoinTaken(int score, int paid);
    void WeaponPickupUsed(const WeaponPickupUse& use);
    void WatchSurvival();

    Transcript& transcript_;
    engine::LogCapture log_;
    std::size_t logLines_ = 0;
    engine::Ref<engine::GameObject> player_;
    engine::KeptComponent<FPSPlayer> vitals_;
    engine::KeptComponent<engine::Text> ammoReadout_;
    std::string sceneName_;
    int sceneLoads_ = 0;
    std::vector<engine::Ref<engine::NpcBrain>> soldiers_;  // announced and still alive
    int soldiersPlaced_ = 0;
    int kills_ = 0;
    engine::ListenerId blastListener_ = 0;
    std::vector<ExplosiveBlast> blasts_;  // announced since the last look
    int headshotScore_ = 0;
    Readout killText_{"kills", {}};
    Readout medkitText_{"medkits", {}};
    Readout grenadeText_{"grenades", {}};
    Readout healthText_{"health", {}};
    Readout ammoText_{"ammo", {}};
    float hitMarkerTime_ = -10.0f;  // the player's hit time the transcript last showed a hit marker for
    std::string toast_;
    std::string killStreak_;
    std::vector<WatchedScreen> screens_;
    engine::ListenerId popupListener_ = 0;
    std::vector<std::string> popups_;  // made since the last look
    std::vector<WatchedScreen> menus_;
    WatchedKey gems_;
    WatchedKey weaponIndex_;
    engine::Ref<InventoryManager> inventory_;  // whose equip button is listened to
    engine::Ref<engine::Button> equipButton_;
    engine::ListenerId equipListener_ = 0;
    bool equipPressed_ = false;  // since the last look
    std::vector<WatchedKey> weaponsOwned_;
    std::vector<WatchedKey> challengesAchieved_;
    std::vector<WatchedKey> challengesCollected_;
    std::size_t analyticsEvents_ = 0;
    int gold_ = 0;
    engine::Ref<engine::GameObject> openingScreen_;
    int openingFrame_ = -1;
    std::optional<EndScreen> endScreen_;
    AutoplaySetPieceWatch setPieces_{transcript_};
    AutoplayPauseWatch pause_{transcript_};
    AutoplayPlayerWatch playerWatch_{transcript_};
    engine::ListenerId coinListener_ = 0;
    engine::ListenerId weaponPickupListener_ = 0;
    // A survival run: the map shown, the wave seen running and the waves that ended.
    engine::Ref<GameManagerSurvival> survivalSession_;
    int survivalWave_ = 0;
    int survivalCountSeen_ = 0;  // of the current run's wave manager
    int survivalWavesEnded_ = 0;
    WatchedKey cash_;
    std::uint64_t profileMark_;  // the store's change mark when gold, gems, weapons and challenges were read
    std::uint64_t cashMark_;     // and when the survival cash was
};
