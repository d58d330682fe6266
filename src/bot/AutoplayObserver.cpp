/*
 * Compares the running game with what it remembered at the last look and writes a transcript line
 * for what differs. The constructor takes the profile's values as a baseline, so only later
 * changes are written. Blasts, popups and equip presses arrive through listeners between looks and
 * wait in members until the next Observe, while coins and weapon pickups are written straight from
 * their callbacks. WatchScene finds the player that WatchHud reads, and WatchScreens picks the end
 * screen that ReadEndScreen reads in a later frame, so the order within Observe matters.
 */
#include "bot/AutoplayObserver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "combat/ExplosiveEvents.h"
#include "combat/MyWaveManager.h"
#include "combat/PickupEvents.h"
#include "combat/kill_detection.h"
#include "content/ChallengeList.h"
#include "content/PopupEvents.h"
#include "content/WeaponList.h"
#include "menus/ChallengeListener.h"
#include "menus/InventoryManager.h"
#include "menus/LevelClearMenuScript.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/ModeSelectionListner.h"
#include "menus/StoreMenuListner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Button.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "screens/HudMenuListener.h"
#include "screens/LevelFailListener.h"
#include "session/GameManager.h"
#include "session/GameManagerSurvival.h"

namespace {

constexpr const char* kClearScreen = "LevelCLearMenu";
constexpr const char* kFailScreen = "LevelFailMenu";

// A missing text reads as an empty string, so callers need no null check of their own.
std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }
// The same without a copy, for the readouts read every frame.
std::string_view ShownView(const engine::Text* text) {
    return text ? std::string_view(text->text) : std::string_view();
}

std::string Position(engine::Vector3 position) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
}

// The root counts as open only while its component exists, is not destroyed and is active in the
// hierarchy. The destroyed check comes before gameObject() is called, and a null screen gives
// null, so MenuRoot may pass on a failed GetComponent.
template <typename T>
engine::GameObject* Opened(T* screen) {
    return screen && !screen->IsDestroyed() && screen->gameObject().activeInHierarchy() ? &screen->gameObject()
                                                                                        : nullptr;
}

// The name goes unused: the parameter is there so that this function and MenuRoot both fit
// MenuScreen::find.
template <typename T>
engine::GameObject* InstanceRoot(const char* /*rootName*/) {
    return Opened(T::Instance.Get());
}

// Screens without an Instance are looked for only outside mission levels, where they open, as
// the root their resource builds under the screen's name: a search by type would walk every
// component of the scene whenever it changed.
template <typename T>
engine::GameObject* MenuRoot(const char* rootName) {
    engine::GameObject* named = GameManager::Instance ? nullptr : engine::GameObject::Find(rootName);
    return named ? Opened(named->GetComponent<T>()) : nullptr;
}

// The menu screens, by the component that runs each, under the names of their resources; `find`
// returns the screen's root while it is open, given that name.
struct MenuScreen {
    const char* name;
    engine::GameObject* (*find)(const char* rootName);
};
// The constructor builds menus_ from this table in the same order, and WatchMenus pairs the two by
// index, so a screen added here is watched without further changes.
constexpr MenuScreen kMenuScreens[] = {
    {"MainMenu", InstanceRoot<MainMenuListener>},          {"Inventory", InstanceRoot<InventoryManager>},
    {"ModeSelectionMenu", MenuRoot<ModeSelectionListner>}, {"LevelSelection", InstanceRoot<LevelSelectionListener>},
    {"StoreMenu", InstanceRoot<StoreMenuListner>},         {"ChallengePanel", MenuRoot<ChallengeListener>},
};

// Lists the keys that the function makes for 0 to count - 1, each with its present value. The
// value is read before the name is moved into the list, since the move leaves the name unusable.
std::vector<AutoplayObserver::WatchedKey> KeysOf(std::string (*key)(int), std::size_t count) {
    std::vector<AutoplayObserver::WatchedKey> keys;
    for (std::size_t n = 0; n < count; ++n) {
        std::string name = key(static_cast<int>(n));
        const int value = engine::Prefs().GetInt(name, 0);
        keys.push_back({std::move(name), value});
    }
    return keys;
}

// A missing key reads as 0 here and in WatchKey alike; with different defaults, a key never
// written would show up as a change at the first look.
AutoplayObserver::WatchedKey KeyOf(std::string_view key) { return {std::string(key), engine::Prefs().GetInt(key, 0)}; }

}  // namespace

// Members are initialized in the order of their declaration, not of this list. The header declares
// the two marks last, so they are taken after the values they stand for, and profileMark_ before
// cashMark_, which copies it.
AutoplayObserver::AutoplayObserver(Transcript& transcript)
    : transcript_(transcript),
      gems_(KeyOf(Keys::TotalGems)),
      weaponIndex_(KeyOf(Keys::PrimaryWeaponIndex)),
      weaponsOwned_(KeysOf(Keys::PlayerLock, WeaponList::Elements().size())),
      challengesAchieved_(KeysOf(Keys::Chlng, ChallengeList::Challenges().size())),
      challengesCollected_(KeysOf(Keys::Chlng_Collected, ChallengeList::Challenges().size())),
      gold_(engine::Prefs().GetInt(Keys::TotalGold)),
      cash_(KeyOf(Keys::TotalCash)),
      profileMark_(engine::Prefs().changeMark()),
      cashMark_(profileMark_) {
    // No screen counts as seen at the start, so one that is already open is written at the first
    // look.
    for (const char* name : {kClearScreen, kFailScreen, "LevelPauseMenu"}) {
        screens_.push_back({name, nullptr});
    }
    for (const MenuScreen& menu : kMenuScreens) {
        menus_.push_back({menu.name, nullptr});
    }
    // The blast is copied and kept until WatchBlasts writes it at the next look. The listeners
    // capture this object, which is why the destructor has to remove them.
    blastListener_ =
        ExplosiveEvents::Get().blasted.AddListener([this](const ExplosiveBlast& blast) { blasts_.push_back(blast); });
    popupListener_ =
        PopupEvents::Get().created.AddListener([this](std::string_view name) { popups_.emplace_back(name); });
    ListenToPickups();
}

// The observer goes before the engine that holds the hubs.
AutoplayObserver::~AutoplayObserver() {
    ExplosiveEvents::Get().blasted.RemoveListener(blastListener_);
    PopupEvents::Get().created.RemoveListener(popupListener_);
    // Without a button no equip listener was added, so there is none to remove.
    if (equipButton_) equipButton_->onClick.RemoveListener(equipListener_);
    PickupEvents& events = PickupEvents::Get();
    events.coinTaken.RemoveListener(coinListener_);
    events.weaponPickupUsed.RemoveListener(weaponPickupListener_);
}

void AutoplayObserver::ListenToPickups() {
    PickupEvents& events = PickupEvents::Get();
    coinListener_ = events.coinTaken.AddListener([this](int score, int paid) { CoinTaken(score, paid); });
    weaponPickupListener_ =
        events.weaponPickupUsed.AddListener([this](const WeaponPickupUse& use) { WeaponPickupUsed(use); });
}

// Runs inside the event, so coinCollected is the count as it stands at that moment, not at the end
// of the frame.
void AutoplayObserver::CoinTaken(int score, int paid) {
    Add("coin", fmt::format("coin taken (+{} coins, paid {} gold, coins {})", score, paid, Constants.coinCollected),
        {{"score", score}, {"paid", paid}, {"coinCollected", Constants.coinCollected}});
}

// The text names only what happened, while the data holds all the fields. A granted weapon 3 whose
// reserve goes from 10 to 40 and that is used up reads "weapon pickup 3: ammo 10 -> 40, granted,
// taken".
void AutoplayObserver::WeaponPickupUsed(const WeaponPickupUse& use) {
    std::string text = fmt::format("weapon pickup {}: ammo {} -> {}", use.weaponNumber, use.ammoBefore, use.ammoAfter);
    if (use.granted) text += ", granted";
    // Slot 0 is a real slot; a negative number means that nothing was dropped.
    if (use.droppedSlot >= 0) text += fmt::format(", dropped slot {}", use.droppedSlot);
    if (use.consumed) text += ", taken";
    Add("pickup", text,
        {{"weapon", use.weaponNumber},
         {"ammoBefore", use.ammoBefore},
         {"ammoAfter", use.ammoAfter},
         {"granted", use.granted},
         {"dropped", use.droppedSlot},
         {"consumed", use.consumed}});
}

// The scene comes before soldiers and HUD because a load empties the list of known soldiers and
// replaces the player. The end screen comes last, so its reward line follows the gold line of the
// same look.
void AutoplayObserver::Observe() {
    WatchLog();
    WatchScene();
    WatchSoldiers();
    WatchBlasts();
    WatchScoreboard();
    WatchHud();
    setPieces_.Observe();
    pause_.Observe();
    playerWatch_.Observe();
    WatchToast();
    WatchKillStreak();
    WatchScreens();
    WatchPopups();
    WatchMenus();
    WatchAnalytics();
    ListenToEquip();
    // The press is used up in each look, even when the profile did not change. Otherwise a press
    // that changed nothing would make a later write by the game look like the player's equip.
    const bool equipPressed = std::exchange(equipPressed_, false);
    if (ProfileChangedSince(profileMark_)) {
        WatchGold();
        WatchProfile(equipPressed);
    }
    WatchSurvival();
    ReadEndScreen();
}

void AutoplayObserver::Add(const std::string& kind, const std::string& text, nlohmann::json data) {
    transcript_.Add(engine::Time::timeAsDouble(), kind, text, std::move(data));
}

// The exchange stores the new mark and compares the old one: with the mark at 7 and the store at 9
// it returns true and leaves 9, so the next call without a write returns false. A mark therefore
// serves one reader; gold and profile share the result of a single call.
bool AutoplayObserver::ProfileChangedSince(std::uint64_t& mark) {
    const std::uint64_t now = engine::Prefs().changeMark();
    return std::exchange(mark, now) != now;
}

// logLines_ counts the lines already written, so each look goes on where the last one stopped.
void AutoplayObserver::WatchLog() {
    const auto& lines = log_.Lines();
    for (; logLines_ < lines.size(); ++logLines_) Add("log", "log " + lines[logLines_], {{"line", lines[logLines_]}});
}

// A load replaces every object of the scene, the player among them: a new player, or a new
// scene name, marks one.
void AutoplayObserver::WatchScene() {
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    // While the known player lives in the same scene, the search by tag is skipped.
    if (player_ && active.name == sceneName_) return;
    engine::GameObject* player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    // A scene without a player, such as a menu, comes this far in each look; only a new name makes
    // it a load. With a player found, the same name still counts, which is how a restarted level
    // is noticed.
    if (!player && active.name == sceneName_) return;
    player_ = player;
    sceneName_ = active.name;
    ++sceneLoads_;
    // Only the known soldiers are dropped. soldiersPlaced_ goes on, so soldier numbers are not
    // used twice across scenes.
    soldiers_.clear();
    Add("scene",
        fmt::format("scene loaded: {} (mode {}, level {})", active.name, Constants.selectedMode,
                    Constants.selectedLevel),
        {{"scene", active.name}, {"mode", Constants.selectedMode}, {"level", Constants.selectedLevel}});
}

// Each soldier is announced once, when it first stands in the roster. Only the living are kept
// to tell an announced soldier from a new one: a dead one never joins again, and a record of
// every soldier placed would grow, and be searched, wave after wave.
void AutoplayObserver::WatchSoldiers() {
    // The dead are removed before the roster is walked. This counts on the roster no longer
    // listing them, as one still listed would be taken for new.
    std::erase_if(soldiers_, [](const engine::Ref<engine::NpcBrain>& seen) { return !seen || !seen->IsAlive(); });
    const engine::NpcRoster* roster = engine::NpcRoster::Find();
    if (!roster) return;
    for (const auto& soldier : roster->Npcs()) {
        const auto known = [&soldier](const engine::Ref<engine::NpcBrain>& seen) { return seen.id() == soldier.id(); };
        if (!soldier || std::ranges::any_of(soldiers_, known)) continue;
        soldiers_.push_back(soldier);
        const engine::Vector3 at = soldier->transform().position();
        ++soldiersPlaced_;  // counted before the line, which names it twice
        Add("placed", fmt::format("soldier {} placed at {}", soldiersPlaced_, Position(at)),
            {{"soldier", soldiersPlaced_}, {"position", {at.x, at.y, at.z}}});
    }
}

void AutoplayObserver::WatchBlasts() {
    for (const ExplosiveBlast& blast : blasts_) {
        std::string text = fmt::format("blast: {} at {}", blast.source, Position(blast.position));
        nlohmann::json hits = nlohmann::json::array();
        for (const ExplosiveBlast::Hit& hit : blast.hits) {
            // Comparing addresses tells the first hit from the rest, which gives "hit A 50.0, B
            // 12.5". The data rounds damage to tenths as well: 12.34 becomes 123.4, then 123, then
            // 12.3.
            text += fmt::format("{} {} {:.1f}", &hit == blast.hits.data() ? " hit" : ",", hit.name, hit.damage);
            hits.push_back({{"name", hit.name}, {"damage", std::round(hit.damage * 10.0f) / 10.0f}});
        }
        if (blast.hits.empty()) text += " hit nothing";
        Add("blast", text, {{"source", blast.source}, {"hits", hits}});
    }
    blasts_.clear();
}

void AutoplayObserver::WatchScoreboard() {
    // The new count is kept even when no line is written, so a fall to 0 passes silently and the
    // next kill is noticed. Two kills between looks give one line: from 3 to 5 it reads "kill 5
    // of" the quota.
    if (Constants.enemiesKilled != kills_) {
        kills_ = Constants.enemiesKilled;
        if (kills_ > 0) {
            Add("kill", fmt::format("kill {} of {}", kills_, Constants.totalEnemies),
                {{"kills", kills_}, {"quota", Constants.totalEnemies}});
        }
    }
    if (Constants.headshotScore != headshotScore_) {
        // A score set back gives a negative gain, which is remembered but not written.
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
        WatchReadout(killText_, ShownView(hud->enemiesRemainingText.Get()), ShownView(hud->totalEnemiesText.Get()));
        WatchReadout(medkitText_, ShownView(hud->medkitsRemainingText.Get()));
        WatchReadout(grenadeText_, ShownView(hud->grenadesRemainingText.Get()));
        if (const engine::Transform* ammo = hud->HUD_Main ? hud->HUD_Main->transform().Find("AmmoReadout") : nullptr)
            WatchReadout(ammoText_, ShownView(ammoReadout_.Of(ammo->gameObject())));
    }
    // The player is the one WatchScene found in this look or an earlier one; without vitals,
    // neither health nor hit markers are read.
    const FPSPlayer* vitals = vitals_.Of(player_.Get());
    if (vitals) WatchReadout(healthText_, ShownView(vitals->healthUiText.Get()));
    if (vitals) WatchHitMarker(*vitals);
}

// Once for every hit that showed the marker (a melee hit shows none).
void AutoplayObserver::WatchHitMarker(const FPSPlayer& vitals) {
    // The hit time identifies the hit. It is remembered only once the marker is seen active, so a
    // marker that appears a look later is still written, and one that stays visible is written
    // once.
    if (vitals.hitTime == hitMarkerTime_ || !vitals.hitmarkerUiObj || !vitals.hitmarkerUiObj->activeSelf()) return;
    hitMarkerTime_ = vitals.hitTime;
    Add("hitmarker", "hit marker", {{"time", vitals.hitTime}});
}

void AutoplayObserver::WatchReadout(Readout& readout, std::string_view shown, std::string_view more) {
    // Compares with the joined text without building it, as this runs in each look. "3" and "/12"
    // match "3/12" because 1 + 3 is 4 and both ends fit. The length check is needed: without it,
    // "1" and "1" would match a remembered "1".
    const std::string_view seen = readout.shown;
    if (seen.size() == shown.size() + more.size() && seen.starts_with(shown) && seen.ends_with(more)) return;
    readout.shown.assign(shown).append(more);
    Add("hud", fmt::format("hud {} \"{}\"", readout.name, readout.shown),
        {{"readout", readout.name}, {"shown", readout.shown}});
}

void AutoplayObserver::WatchToast() {
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    const engine::GameObject* box = hud ? hud->dialogueBox.Get() : nullptr;
    std::string shown;
    // The toast's text sits on the box's first child. A hidden or empty box reads as no toast, and
    // that is remembered without a line, so the same toast shown again later is written again.
    if (box && box->activeInHierarchy() && box->transform().childCount() > 0) {
        const auto* text = box->transform().children().front()->gameObject().GetComponent<engine::Text>();
        shown = text ? text->text : std::string();
    }
    if (shown == toast_) return;
    toast_ = std::move(shown);
    if (!toast_.empty()) Add("toast", "toast \"" + toast_ + "\"", {{"toast", toast_}});
}

// The announcer blanks its text to a single space: only a real announcement is written.
void AutoplayObserver::WatchKillStreak() {
    const kill_detection* announcer = kill_detection::instance.Get();
    std::string shown = announcer ? Shown(announcer->my_text) : std::string();
    if (shown == killStreak_) return;
    // The blank is remembered too, so the same announcement made twice with a blank look between
    // them gives two lines.
    killStreak_ = std::move(shown);
    if (killStreak_.find_first_not_of(' ') != std::string::npos) {
        Add("streak", "kill streak \"" + killStreak_ + "\"", {{"streak", killStreak_}});
    }
}

void AutoplayObserver::WatchScreens() {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        WatchedScreen& screen = screens_[i];
        engine::GameObject* found = engine::GameObject::Find(screen.name);
        // Compares the object, not just whether one exists: a screen closed and rebuilt under the
        // same name is written again. A closing clears the remembered object without a line.
        if (found == screen.seen.Get()) continue;
        screen.seen = found;
        if (!found) continue;
        Add("screen", std::string("screen ") + screen.name, {{"screen", screen.name}});
        // The names are plain character pointers, so one side is made a string_view to compare the
        // text and not the addresses. The pause menu is written as a screen but has no reward to
        // read.
        if (screen.name == std::string_view(kClearScreen) || screen.name == std::string_view(kFailScreen)) {
            openingScreen_ = found;
            openingFrame_ = engine::Time::frameCount();
        }
    }
}

void AutoplayObserver::WatchPopups() {
    for (const std::string& name : popups_) Add("screen", "screen " + name, {{"screen", name}});
    popups_.clear();
}

void AutoplayObserver::WatchMenus() {
    for (std::size_t i = 0; i < menus_.size(); ++i) WatchMenu(menus_[i], kMenuScreens[i].find(kMenuScreens[i].name));
}

// Follows the rule of WatchScreens: an opening or a replaced root is written, a closing is only
// remembered.
void AutoplayObserver::WatchMenu(WatchedScreen& screen, engine::GameObject* found) {
    if (found == screen.seen.Get()) return;
    screen.seen = found;
    if (found) Add("screen", std::string("screen ") + screen.name, {{"screen", screen.name}});
}

// The equip button of each inventory screen that opens, pressed by the player.
void AutoplayObserver::ListenToEquip() {
    InventoryManager* inventory = InventoryManager::Instance.Get();
    // The listener is added once for each inventory instance; adding it in each look would pile up
    // listeners on one button. An inventory without a button is remembered as well and not tried
    // again.
    if (inventory == inventory_.Get()) return;
    inventory_ = inventory;
    equipButton_ = inventory ? inventory->btnEquip.Get() : nullptr;
    if (equipButton_) {
        equipListener_ = equipButton_->onClick.AddListener([this] { equipPressed_ = true; }, equipButton_.Get());
    }
}

// Purchases, gems and challenges show as the profile keys they change; the equipped weapon only
// when the player pressed equip, so the default a first start writes is taken in silently.
void AutoplayObserver::WatchProfile(bool equipPressed) {
    WatchKey(gems_, "gems", "gems");
    if (equipPressed) {
        WatchKey(weaponIndex_, "equip", "equipped");
    } else {
        // The value is still taken in without a press, so the next real equip is compared with the
        // weapon held just before it.
        weaponIndex_.value = engine::Prefs().GetInt(weaponIndex_.key, 0);
    }
    WatchKeys(weaponsOwned_, "weapon", "owned");
    WatchKeys(challengesAchieved_, "challenge", "achieved");
    WatchKeys(challengesCollected_, "collect", "collected");
}

void AutoplayObserver::WatchKeys(std::vector<WatchedKey>& keys, const char* kind, const char* label) {
    for (WatchedKey& key : keys) WatchKey(key, kind, label);
}

// Writes one line for a changed value, such as "20 -> 25" after the label and key. The remembered
// value is replaced last, since the line still needs the old one.
void AutoplayObserver::WatchKey(WatchedKey& key, const char* kind, const char* label) {
    const int value = engine::Prefs().GetInt(key.key, 0);
    if (value == key.value) return;
    Add(kind, fmt::format("{} {} {} -> {}", label, key.key, key.value, value),
        {{"key", key.key}, {"before", key.value}, {"after", value}});
    key.value = value;
}

void AutoplayObserver::WatchAnalytics() {
    const engine::AnalyticsClient& client = engine::AnalyticsClient::Current();
    const auto& events = client.events();
    // The client keeps only its latest events; those it let go unread are skipped.
    const std::size_t firstKept = client.loggedCount() - events.size();
    // Events are counted over the whole run, not by their place in the kept list. With 120 logged
    // and 100 kept, firstKept is 20: a reader that stopped at 10 jumps to 20, and event 20 is
    // found at index 0.
    for (analyticsEvents_ = std::max(analyticsEvents_, firstKept); analyticsEvents_ < client.loggedCount();
         ++analyticsEvents_) {
        const std::string& name = events[analyticsEvents_ - firstKept].name;
        Add("analytics", "analytics " + name, {{"name", name}});
    }
}

void AutoplayObserver::WatchGold() {
    const int gold = engine::Prefs().GetInt(Keys::TotalGold);
    if (gold == gold_) return;
    // The difference is taken in 64 bits, as two int values far apart could overflow an int. A
    // change from 500 to 650 reads "gold 500 -> 650 (+150)".
    Add("gold", fmt::format("gold {} -> {} ({:+})", gold_, gold, std::int64_t{gold} - gold_),
        {{"before", gold_}, {"after", gold}});
    gold_ = gold;
}

// The screen is made during one frame and opens (pays, fills its texts) in the next.
void AutoplayObserver::ReadEndScreen() {
    // A screen first seen in frame 100 is read from frame 101 on.
    if (!openingScreen_ || engine::Time::frameCount() <= openingFrame_) return;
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
        shown.reward = {{"mission", Shown(fail->missionRewardText)},
                        {"kills", Shown(fail->killRewardText)},
                        {"total", std::to_string(fail->totalGoldTemp)}};
    } else {
        // With neither component on the root, its name decides the result and the reward stays
        // empty.
        shown.result = openingScreen_->name() == kClearScreen ? "clear" : "fail";
    }
    std::string text = shown.result + " reward";
    nlohmann::json reward = nlohmann::json::object();
    for (const auto& [part, value] : shown.reward) {
        // The reward object is still empty at the first part, which so gets no comma: "clear
        // reward mission 100, headshots 20".
        text += fmt::format("{} {} {}", reward.empty() ? "" : ",", part, value);
        reward[part] = Transcript::NumberOrText(value);
    }
    Add("reward", text, {{"result", shown.result}, {"reward", reward}});
    endScreen_ = std::move(shown);
    // Forgetting the screen keeps the reward from being written again in the next look; endScreen_
    // holds its copy until another end screen is read.
    openingScreen_ = nullptr;
}

// The map a survival run shows, each wave as it starts (with its size) and ends, and the cash
// the waves pay. The toasts, the wave events and the interstitial lines come through the HUD,
// the analytics and the log.
void AutoplayObserver::WatchSurvival() {
    if (GameManagerSurvival* session = GameManagerSurvival::Instance.Get(); session && survivalSession_ != session) {
        // A new session starts its waves anew, so the wave and count last seen go back to 0.
        // survivalWavesEnded_ is left alone, as it totals the waves of all runs watched.
        survivalSession_ = session;
        survivalWave_ = 0;
        survivalCountSeen_ = 0;
        Add("survival", fmt::format("survival map: Environment{}", session->map()), {{"map", session->map()}});
    }
    const MyWaveManager* waves = MyWaveManager::Instance.Get();
    if (!waves) return;
    // A new wave number is taken over only once the wave runs, so the start line waits until then
    // and gives the size of that moment.
    if (waves->waveNumber != survivalWave_ && waves->waveRunning()) {
        survivalWave_ = waves->waveNumber;
        Add("wave", fmt::format("wave {} starts: {} soldiers", survivalWave_, waves->enemies),
            {{"wave", survivalWave_}, {"phase", "start"}, {"size", waves->enemies}});
    }
    if (waves->count > survivalCountSeen_) {
        survivalCountSeen_ = waves->count;
        ++survivalWavesEnded_;
        Add("wave", fmt::format("wave {} ended", waves->waveNumber), {{"wave", waves->waveNumber}, {"phase", "end"}});
    }
    // Cash has its own mark because this line is reached only with a wave manager. Sharing
    // profileMark_ would lose the change, since Observe has already moved that mark in the same
    // look.
    if (ProfileChangedSince(cashMark_)) WatchKey(cash_, "cash", "cash");
}
