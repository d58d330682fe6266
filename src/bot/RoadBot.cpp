/*
 * Finds its way through the menus between levels by clicking the buttons a player would see. Each
 * FrameStep() looks for the screen in front; a new one goes through Enter(), which resets the
 * state of a visit, and once the tap delay has passed Act() runs that screen's handler. Handlers
 * find buttons by object name through Tap(), and report a dead end through GiveUp(). What must
 * outlast a single screen, such as levels done or a retry in use, is kept apart from what Enter()
 * resets.
 */
#include "bot/RoadBot.h"

#include <fmt/format.h>

#include <charconv>
#include <cstddef>

#include "menus/ChallengeListener.h"
#include "menus/InventoryManager.h"
#include "menus/LevelClearMenuScript.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/ModeSelectionListner.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "screens/LevelFailListener.h"
#include "session/GameManager.h"
#include "session/GameManagerSurvival.h"

namespace {

constexpr std::string_view kLevelButtonPrefix = "BtnLevel";

// A component can be present yet destroyed or on an inactive object; such a screen counts as not
// open.
bool Alive(const engine::Component* component) {
    return component != nullptr && !component->IsDestroyed() && component->gameObject().activeInHierarchy();
}

template <typename T>
T* Open(const engine::Ref<T>& instance) {
    return Alive(instance.Get()) ? instance.Get() : nullptr;
}

template <typename T>
T* OpenOn(const engine::KeptComponent<T>& screen, const char* rootName) {
    T* found = screen.Of(engine::GameObject::Find(rootName));
    return Alive(found) ? found : nullptr;
}

template <typename T>
T* OpenOfType() {
    T* found = engine::GameObject::FindObjectOfType<T>();
    return Alive(found) ? found : nullptr;
}

// A number as a text shows it ("750", "1000"); nothing when the text holds none.
std::optional<double> ShownNumber(const engine::Text* text) {
    if (!text) return std::nullopt;
    double number = 0.0;
    const std::string& shown = text->text;
    // Reading stops at the first character that is not part of the number, so "750 G" gives 750. A
    // leading space or plus sign gives nothing.
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
    if (error != std::errc() || end == shown.data()) return std::nullopt;
    return number;
}

// A screen's buttons sit anywhere under the root of the object its component is on.
engine::GameObject* RootOf(engine::Component& screen) { return &screen.transform().root().gameObject(); }

bool Shown(const engine::Component* component) { return component && component->gameObject().activeInHierarchy(); }

// The first active object called `name` under `root`, depth first.
engine::GameObject* ActiveNamed(engine::GameObject& root, std::string_view name) {
    // Everything below an inactive object is inactive too, so the whole branch can be skipped.
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (engine::Transform* child : root.transform().children()) {
        if (engine::GameObject* found = ActiveNamed(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// The level a "BtnLevel<k>" button starts; 0 for any other name.
int LevelOf(std::string_view name) {
    if (!name.starts_with(kLevelButtonPrefix)) return 0;
    name.remove_prefix(kLevelButtonPrefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The digits must fill the rest of the name: "BtnLevel12" gives 12, while "BtnLevelSelection"
    // and "BtnLevel3b" give 0.
    return error == std::errc() && end == name.data() + name.size() ? level : 0;
}

// The highest level whose button the tab shows open.
int ReachedLevel(engine::GameObject& tab) {
    int reached = 0;
    for (engine::Button* button : tab.GetComponentsInChildren<engine::Button>()) {
        // Buttons that are not level buttons yield 0 and leave the maximum alone. With levels 1 to
        // 3 interactable and 4 not, the result is 3.
        if (button->IsInteractable()) reached = std::max(reached, LevelOf(button->gameObject().name()));
    }
    return reached;
}

// The selected element's prices and the balances, as the inventory shows them; the gem price is
// the one the gem button sells for.
RoadBot::Offer OfferOf(const InventoryManager& inventory, engine::GameObject& screen) {
    RoadBot::Offer offer;
    const std::optional<double> goldPrice = ShownNumber(inventory._PriceTextGold.Get());
    // A gold button whose price text holds no number is not taken as an offer.
    offer.goldOffered = Shown(inventory.btnBuyGold.Get()) && goldPrice.has_value();
    offer.goldPrice = goldPrice.value_or(0.0);
    offer.gemsOffered = ActiveNamed(screen, RoadBot::kBuyGems) != nullptr;
    const auto element = static_cast<std::size_t>(inventory.Index);
    // A negative Index becomes a huge unsigned value and fails this test, so gemPrice then keeps
    // its default.
    if (element < inventory.StoreElements.size()) offer.gemPrice = inventory.StoreElements[element]._PriceGems;
    // An unreadable balance counts as 0 and so covers no price above 0.
    offer.gold = ShownNumber(inventory.TotalGold.Get()).value_or(0.0);
    offer.gems = ShownNumber(inventory.TotalGems.Get()).value_or(0.0);
    return offer;
}

}  // namespace

std::optional<std::string_view> RoadBot::PurchaseButton(const Offer& offer) {
    // Gold is preferred when both would do. With 1000 gold against a price of 750 the gold button
    // is chosen; with 500 gold, the gem button is chosen if it is offered and the gems suffice.
    if (offer.goldOffered && offer.gold >= offer.goldPrice) return kBuyGold;
    if (offer.gemsOffered && offer.gems >= offer.gemPrice) return kBuyGems;
    return std::nullopt;
}

void RoadBot::FrameStep(double realSeconds) {
    now_ += realSeconds;
    const Seen seen = FindScreen();
    // Either a different root or a different kind starts a new visit, so two kinds of screen under
    // one root are still told apart.
    if (seen.root != screen_.Get() || seen.kind != kind_) Enter(seen);
    // Entering a screen also sets nextTap_, which gives it time to settle. With tapSeconds at 1.0,
    // a screen entered at 5.0 gets its first tap no earlier than 6.0.
    if (kind_ == Screen::None || now_ < nextTap_) return;
    Act();
}

// The screen in front: in a mission level its end screen; in the menus the challenges screen
// and the inventory over whatever is left of the menus below them.
RoadBot::Seen RoadBot::FindScreen() const {
    // While a level's manager exists, the menu screens below are not considered; with no end
    // screen open the result is the empty Seen and the bot stays idle.
    if (GameManager::Instance || GameManagerSurvival::Instance) {
        if (auto* clear = OpenOn(clearScreen_, "LevelCLearMenu")) return {Screen::LevelClear, RootOf(*clear)};
        if (auto* fail = OpenOn(failScreen_, "LevelFailMenu")) return {Screen::LevelFail, RootOf(*fail)};
        return {};
    }
    if (auto* challenges = OpenOfType<ChallengeListener>()) return {Screen::Challenges, RootOf(*challenges)};
    if (auto* inventory = Open(InventoryManager::Instance)) return {Screen::Inventory, RootOf(*inventory)};
    if (auto* selection = Open(LevelSelectionListener::Instance)) {
        return {Screen::LevelSelection, RootOf(*selection)};
    }
    if (auto* modes = OpenOfType<ModeSelectionListner>()) return {Screen::ModeMenu, RootOf(*modes)};
    if (auto* menu = Open(MainMenuListener::Instance)) return {Screen::MainMenu, RootOf(*menu)};
    return {};
}

// Starts a visit with clean counters. inventoryVisited_, retried_ and progress_ are left alone on
// purpose, because they span several screens.
void RoadBot::Enter(const Seen& seen) {
    screen_ = seen.root;
    kind_ = seen.kind;
    step_ = 0;
    pagesSeen_ = 0;
    purchase_ = Purchase::Looking;
    nextTap_ = now_ + settings_.tapSeconds;
}

void RoadBot::Act() {
    nextTap_ = now_ + settings_.tapSeconds;
    // kind_ was matched against FindScreen() in this same FrameStep(), so the Instance pointers
    // used below belong to a screen just found open.
    switch (kind_) {
        case Screen::MainMenu:
            OnMainMenu();
            break;
        case Screen::Inventory:
            OnInventory(*InventoryManager::Instance);
            break;
        case Screen::ModeMenu:
            OnModeMenu();
            break;
        case Screen::LevelSelection:
            OnLevelSelection(*LevelSelectionListener::Instance);
            break;
        case Screen::Challenges:
            OnChallenges();
            break;
        case Screen::LevelClear:
            OnLevelClear();
            break;
        case Screen::LevelFail:
            OnLevelFail();
            break;
        case Screen::None:
            break;
    }
    // Raised after the handler, which therefore sees step_ 0 on its first act of a visit.
    ++step_;
}

void RoadBot::OnMainMenu() {
    if (progress_.exitPressed) return;
    // While levels remain, the inventory is visited once and play or survival follows on a later
    // visit to this menu. Afterwards the challenges come once, and then the exit.
    if (!finishedLevels()) {
        if (!inventoryVisited_) {
            inventoryVisited_ = Tap("BtnInventory");
            if (!inventoryVisited_) GiveUp("the main menu shows no inventory button");
            return;
        }
        if (settings_.survival) {
            if (!Tap("BtnSurvival")) GiveUp("the main menu shows no survival button");
            return;
        }
        if (!Tap("BtnPlay")) GiveUp("the main menu shows no play button");
        return;
    }
    if (!progress_.challengesVisited) {
        progress_.challengesVisited = Tap("BtnChallenges");
        // Without a usable challenges button the bot goes on to the exit in the same act.
        if (progress_.challengesVisited) return;
    }
    progress_.exitPressed = Tap("BtnExit");
}

// One weapon a visit: page through the list once and buy the first locked one the balances
// cover, then equip it and play on.
void RoadBot::OnInventory(InventoryManager& inventory) {
    const bool owned = Shown(inventory.btnEquip.Get());
    if (purchase_ == Purchase::Tried) {
        // The last tap was a purchase: the element is owned now if it went through.
        purchase_ = owned && Tap("BtnEquip") ? Purchase::Equipped : Purchase::Refused;
        if (purchase_ == Purchase::Equipped) return;
    }
    if (purchase_ == Purchase::Looking && !owned) {
        // No affordable offer, or a buy button that does not take the click, also falls through to
        // the paging.
        if (const auto button = PurchaseButton(OfferOf(inventory, *screen_)); button && Tap(*button)) {
            purchase_ = Purchase::Tried;
            return;
        }
    }
    const int elements = inventory.StoreWeaponCount();
    // The first element is on show without a tap, hence the plus one: 5 weapons take at most 4
    // taps on next. Each new page goes back to Looking, so a refusal holds for one element only.
    if (purchase_ != Purchase::Equipped && pagesSeen_ + 1 < elements && Tap("BtnNext")) {
        ++pagesSeen_;
        purchase_ = Purchase::Looking;
        return;
    }
    if (!Tap("BtnPlay")) GiveUp("the inventory shows no play button");
}

void RoadBot::OnModeMenu() {
    // Asked first, because the way back to the main menu leads through here once the levels are
    // done.
    if (finishedLevels()) {
        if (!Tap("BtnBack")) GiveUp("the mode menu shows no back button");
        return;
    }
    if (settings_.survival) {
        if (!Tap("BtnSurvival")) GiveUp("the mode menu shows no survival button");
        return;
    }
    if (!Tap("BtnLevelSelection")) GiveUp("the mode menu shows no level selection button");
}

// First the mode's tab, then the highest level its tab shows open.
void RoadBot::OnLevelSelection(LevelSelectionListener& selection) {
    // The tab is tapped on step 0 and the level on step 1, a tap delay later. Further steps do
    // nothing but wait for the screen to change.
    if (step_ == 0 && !finishedLevels()) ChooseMode(selection);
    if (finishedLevels()) {
        if (step_ == 0 && !Tap("BtnBack")) GiveUp("level selection shows no back button");
        return;
    }
    if (step_ == 1) ChooseLevel();
}

// A closed mode shows the covers laid over its tab: a player cannot choose it.
void RoadBot::ChooseMode(const LevelSelectionListener& selection) {
    const int mode = settings_.mode;
    if (mode > 1) {
        // Covers are looked up by the mode before: for mode 3 the call asks for 2. Mode 1 has none
        // before it and skips the check.
        for (const auto& cover : selection.levelButtons.NextModeCovers(mode - 1)) {
            if (cover && cover->activeInHierarchy()) {
                GiveUp(fmt::format("mode {} is closed: its covers are shown", mode));
                return;
            }
        }
    }
    if (!Tap(fmt::format("BtnSelectMode{}", mode)))
        GiveUp(fmt::format("level selection shows no button for mode {}", mode));
}

void RoadBot::ChooseLevel() {
    const int mode = settings_.mode;
    engine::GameObject* tab = ActiveNamed(*screen_, fmt::format("Mode{}", mode));
    const int level = tab ? ReachedLevel(*tab) : 0;
    // A null tab gives level 0, and the short circuit then keeps *tab from being dereferenced.
    if (level == 0 || !TapIn(*tab, fmt::format("{}{}", kLevelButtonPrefix, level))) {
        GiveUp(fmt::format("level selection shows no open level of mode {}", mode));
    }
}

// Collects one ready reward per tap, then goes back to the main menu.
void RoadBot::OnChallenges() {
    for (engine::Button* button : screen_->GetComponentsInChildren<engine::Button>()) {
        // One successful click ends the act; the next one searches the buttons afresh, until none
        // is left to collect.
        if (button->gameObject().name() == "BtnCollect" && button->IsInteractable() && button->Click()) return;
    }
    // Set here as well, so that a visit not started by the main menu's own tap also counts.
    if (finishedLevels()) progress_.challengesVisited = true;
    if (!Tap("BtnBack")) GiveUp("the challenges screen shows no back button");
}

void RoadBot::OnLevelClear() {
    // Acting on step 0 only keeps a level from being counted twice while the screen is still up.
    if (step_ != 0) return;
    ++progress_.cleared;
    ++progress_.levelsDone;
    retried_ = false;
    // The counters are raised before this question, so the level just cleared is already in
    // progress_.
    if (!finishedLevels() && Tap("BtnNext")) return;
    if (!Tap("BtnMenu")) GiveUp("the clear screen shows no menu button");
}

// A fail is played again once; a second one counts the level and leaves through the menu.
void RoadBot::OnLevelFail() {
    if (step_ != 0) return;
    // Survival runs are not retried. A restart counts nothing yet: a clear after it adds to
    // cleared, while a second fail adds one to failed.
    if (!settings_.survival && !retried_ && Tap("BtnRestart")) {
        retried_ = true;
        return;
    }
    retried_ = false;
    ++progress_.failed;
    ++progress_.levelsDone;
    if (!Tap("BtnMenu")) GiveUp("the fail screen shows no menu button");
}

bool RoadBot::Tap(std::string_view name) { return screen_ && TapIn(*screen_, name); }

bool RoadBot::TapIn(engine::GameObject& root, std::string_view name) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        // A button of the right name that is not interactable is passed over for a later one. The
        // first that qualifies decides the result, even if its Click() returns false.
        if (button->gameObject().name() == name && button->IsInteractable()) return button->Click();
    }
    return false;
}

void RoadBot::GiveUp(std::string why) {
    // The first reason is kept and logged once; later ones are often only its consequences.
    if (!progress_.stuck.empty()) return;
    engine::Debug::LogError("Road: {}", why);
    progress_.stuck = std::move(why);
}
