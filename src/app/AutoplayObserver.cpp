/*
 * Turns a running game into transcript lines by comparing its state with what was seen on the
 * previous call. Each Watch method keeps its own last value or list position, adds a line when
 * something differs and then moves its baseline, so an unchanged frame adds nothing. A scene load
 * resets the list of known soldiers, and the first end screen found is remembered by WatchScreens
 * for ReadEndScreen to read in a later frame. Changes within one frame are seen only as their net
 * result.
 */
#include "app/AutoplayObserver.h"

#include <spdlog/fmt/fmt.h>

#include "menus/LevelClearMenuScript.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "screens/HudMenuListener.h"
#include "screens/LevelFailListener.h"

namespace {

constexpr const char* kClearScreen = "LevelCLearMenu";
constexpr const char* kFailScreen = "LevelFailMenu";

std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }

std::string Position(engine::Vector3 position) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
}

}  // namespace

// Gold starts from the profile's present amount, so what the player already owned isn't reported
// as a gain.
AutoplayObserver::AutoplayObserver(Transcript& transcript)
    : transcript_(transcript), gold_(engine::Prefs().GetInt(Keys::TotalGold)) {
    for (const char* name :
         {kClearScreen, kFailScreen, "ChallangeCompleted", "HeadShot", "LevelPauseMenu", "StoreMenu"}) {
        screens_.push_back({name, nullptr});
    }
}

// The order matters in two places. WatchScene runs before WatchSoldiers, so the old scene's
// soldiers are forgotten before the new roster is compared. WatchScreens runs before
// ReadEndScreen, which depends on the screen and frame it notes.
void AutoplayObserver::Observe() {
    WatchLog();
    WatchScene();
    WatchSoldiers();
    WatchScoreboard();
    WatchHud();
    WatchToast();
    WatchScreens();
    WatchAnalytics();
    WatchGold();
    ReadEndScreen();
}

void AutoplayObserver::Add(const std::string& kind, const std::string& text, nlohmann::json data) {
    transcript_.Add(engine::Time::timeAsDouble(), kind, text, std::move(data));
}

void AutoplayObserver::WatchLog() {
    const auto& lines = log_.Lines();
    // logLines_ is a position in a list that is expected only to grow; it carries over from call
    // to call, so each line is copied once.
    for (; logLines_ < lines.size(); ++logLines_) Add("log", "log " + lines[logLines_], {{"line", lines[logLines_]}});
}

// A load replaces every object of the scene, the player among them: a new player, or a new
// scene name, marks one.
void AutoplayObserver::WatchScene() {
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    if (player_ && active.name == sceneName_) return;
    engine::GameObject* player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    // Without a player and under the same name nothing has been loaded: this is the normal case in
    // a scene that has no player, where the search is repeated each frame.
    if (!player && active.name == sceneName_) return;
    player_ = player;
    sceneName_ = active.name;
    ++sceneLoads_;
    // The list is emptied but soldiersPlaced_ is not, so soldier numbers run on from one scene to
    // the next.
    soldiers_.clear();
    Add("scene",
        fmt::format("scene loaded: {} (mode {}, level {})", active.name, Constants.selectedMode,
                    Constants.selectedLevel),
        {{"scene", active.name}, {"mode", Constants.selectedMode}, {"level", Constants.selectedLevel}});
}

void AutoplayObserver::WatchSoldiers() {
    const engine::NpcRoster* roster = engine::NpcRoster::Find();
    if (!roster) return;
    for (const auto& soldier : roster->Npcs()) {
        if (!soldier) continue;
        bool known = false;
        // Soldiers are matched by id against those already reported, so one that stays in the
        // roster gets a single line.
        for (const auto& seen : soldiers_) known = known || seen.id() == soldier.id();
        if (known) continue;
        soldiers_.push_back(soldier);
        const engine::Vector3 at = soldier->transform().position();
        Add("placed", fmt::format("soldier {} placed at {}", ++soldiersPlaced_, Position(at)),
            {{"soldier", soldiersPlaced_}, {"position", {at.x, at.y, at.z}}});
    }
}

void AutoplayObserver::WatchScoreboard() {
    // Compares for any difference, not just a rise, so that a reset to 0 is taken over silently
    // and the next kill counts from there. Two kills in one frame give one line: from 3 to 5 it
    // reads "kill 5 of" the quota.
    if (Constants.enemiesKilled != kills_) {
        kills_ = Constants.enemiesKilled;
        if (kills_ > 0) {
            Add("kill", fmt::format("kill {} of {}", kills_, Constants.totalEnemies),
                {{"kills", kills_}, {"quota", Constants.totalEnemies}});
        }
    }
    if (Constants.headshotScore != headshotScore_) {
        // A score going from 100 to 150 is reported as +50. A reset gives a negative difference,
        // which moves the baseline but writes nothing.
        const int gained = Constants.headshotScore - headshotScore_;
        headshotScore_ = Constants.headshotScore;
        if (gained > 0) {
            Add("headshot", fmt::format("headshot (+{}, headshot score {})", gained, headshotScore_),
                {{"headshotScore", headshotScore_}});
        }
    }
}

void AutoplayObserver::WatchHud() {
    if (const HudMenuListener* hud = HudMenuListener::Instance.Get()) {
        // The kill readout is two text objects on the HUD, joined here so that a change in either
        // gives one line. When there is no HUD the last texts are kept, and a new HUD showing the
        // same ones stays silent.
        WatchReadout(killText_, Shown(hud->enemiesRemainingText) + Shown(hud->totalEnemiesText));
        WatchReadout(medkitText_, Shown(hud->medkitsRemainingText));
        WatchReadout(grenadeText_, Shown(hud->grenadesRemainingText));
    }
    const FPSPlayer* vitals = player_ ? player_->GetComponent<FPSPlayer>() : nullptr;
    if (vitals) WatchReadout(healthText_, Shown(vitals->healthUiText));
}

void AutoplayObserver::WatchReadout(Readout& readout, std::string shown) {
    // Readouts start out empty, so the first text that isn't empty is reported. A text that later
    // goes blank is reported too, unlike a toast.
    if (shown == readout.shown) return;
    readout.shown = std::move(shown);
    Add("hud", fmt::format("hud {} \"{}\"", readout.name, readout.shown),
        {{"readout", readout.name}, {"shown", readout.shown}});
}

void AutoplayObserver::WatchToast() {
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    const engine::GameObject* box = hud ? hud->dialogueBox.Get() : nullptr;
    std::string shown;
    // The message is the text of the box's first child. A hidden box or one without children
    // counts as an empty message.
    if (box && box->activeInHierarchy() && box->transform().childCount() > 0) {
        const auto* text = box->transform().children().front()->gameObject().GetComponent<engine::Text>();
        shown = text ? text->text : std::string();
    }
    if (shown == toast_) return;
    // The empty text is stored as well when a toast disappears; without that, the same message
    // shown a second time would go unnoticed.
    toast_ = std::move(shown);
    if (!toast_.empty()) Add("toast", "toast \"" + toast_ + "\"", {{"toast", toast_}});
}

void AutoplayObserver::WatchScreens() {
    for (WatchedScreen& screen : screens_) {
        engine::GameObject* found = engine::GameObject::Find(screen.name);
        // Compares objects, not names. When a screen is gone, seen becomes null, so its next
        // opening is reported again, as is a new object under the same name.
        if (found == screen.seen.Get()) continue;
        screen.seen = found;
        if (!found) continue;
        Add("screen", std::string("screen ") + screen.name, {{"screen", screen.name}});
        // Only the first clear or fail screen is noted, with the frame it was found in; a later
        // one doesn't replace it while it still exists.
        if (!openingScreen_ &&
            (screen.name == std::string_view(kClearScreen) || screen.name == std::string_view(kFailScreen))) {
            openingScreen_ = found;
            openingFrame_ = engine::Time::frameCount();
        }
    }
}

void AutoplayObserver::WatchAnalytics() {
    const auto& events = engine::AnalyticsClient::Current().events();
    for (; analyticsEvents_ < events.size(); ++analyticsEvents_) {
        const std::string& name = events[analyticsEvents_].name;
        Add("analytics", "analytics " + name, {{"name", name}});
    }
}

void AutoplayObserver::WatchGold() {
    const int gold = engine::Prefs().GetInt(Keys::TotalGold);
    if (gold == gold_) return;
    // For example "gold 1000 -> 1250 (+250)"; the sign is printed for gains as well as for
    // spending.
    Add("gold", fmt::format("gold {} -> {} ({:+})", gold_, gold, gold - gold_), {{"before", gold_}, {"after", gold}});
    gold_ = gold;
}

// The screen is made during one frame and opens (pays, fills its texts) in the next.
void AutoplayObserver::ReadEndScreen() {
    // A screen found in frame 900 is read in 901 at the earliest; read sooner, its reward texts
    // would not be filled yet. Once endScreen_ is set, this returns at once.
    if (endScreen_ || !openingScreen_ || engine::Time::frameCount() <= openingFrame_) return;
    EndScreen shown;
    shown.kills = Constants.enemiesKilled;
    if (const auto* clear = openingScreen_->GetComponent<LevelClearMenuScript>()) {
        shown.result = "clear";
        shown.reward = {{"mission", Shown(clear->missionRewardText)},
                        {"headshots", Shown(clear->headshotRewardText)},
                        {"kills", Shown(clear->killRewardText)},
                        {"coins", Shown(clear->coinsReward)},
                        {"total", Shown(clear->totalGold)}};
    } else if (const auto* fail = openingScreen_->GetComponent<LevelFailListener>()) {
        shown.result = "fail";
        // The total comes from the script's number, while the other parts are the texts on the
        // screen.
        shown.reward = {{"mission", Shown(fail->missionRewardText)},
                        {"kills", Shown(fail->killRewardText)},
                        {"total", std::to_string(fail->totalGoldTemp)}};
    } else {
        // With neither script on the object, the name decides the result and the reward stays
        // empty.
        shown.result = openingScreen_->name() == kClearScreen ? "clear" : "fail";
    }
    endScreen_ = std::move(shown);
}
