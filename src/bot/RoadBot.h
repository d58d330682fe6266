#pragma once
// RoadBot: walks the game's road from the main menu as a player does, through clicks on visible,
// interactable buttons only: the inventory first (it buys the first weapon it can afford, with
// gold or gems, and equips it), then play, the mode menu and level selection, where it picks the
// mode and the highest level open to it; the level itself is AutoplayBot's. On the clear screen
// it presses next until it has played its levels (a failed level is restarted once, then counted
// and left through the menu), then goes back to the main menu, collects every reward ready on the
// challenges screen and leaves through the main menu's exit button.
//
// It taps at most once per `tapSeconds` of driver time, and only once a screen has been up that
// long, so every screen has opened before it is used. It decides from the screens alone and
// keeps only the road's own count, so a seeded run repeats exactly.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeptComponent.h"

class InventoryManager;
class LevelClearMenuScript;
class LevelFailListener;
class LevelSelectionListener;

class RoadBot final : public engine::EngineSystem {
public:
    struct Settings {
        int mode = 1;
        int levels = 1;
        double tapSeconds = 0.5;
        // The road plays one survival run, through the survival button of the main menu or of
        // the mode menu, in place of its levels, and leaves the run's fail screen through the menu.
        bool survival = false;
    };

    // What the road has done so far.
    struct Progress {
        int levelsDone = 0;  // cleared, or failed twice
        int cleared = 0;
        int failed = 0;  // levels given up after their restart
        bool challengesVisited = false;
        bool exitPressed = false;
        std::string stuck;  // why the road cannot go on; empty while it can
    };

    // A locked weapon as the inventory shows it, and what the player holds.
    struct Offer {
        bool goldOffered = false;
        bool gemsOffered = false;
        double goldPrice = 0.0;
        double gemPrice = 0.0;
        double gold = 0.0;
        double gems = 0.0;
    };

    static constexpr std::string_view kBuyGold = "BtnBuyGold";
    static constexpr std::string_view kBuyGems = "BtnBuyGems";

    // The purchase button to press for `offer`: gold when the balance covers the price, else
    // gems; none when neither does.
    static std::optional<std::string_view> PurchaseButton(const Offer& offer);

    explicit RoadBot(Settings settings) : settings_(settings) {}

    void FrameStep(double realSeconds) override;

    const Progress& progress() const { return progress_; }
    bool finishedLevels() const { return progress_.levelsDone >= settings_.levels || !progress_.stuck.empty(); }

private:
    enum class Screen { None, MainMenu, Inventory, ModeMenu, LevelSelection, Challenges, LevelClear, LevelFail };

    struct Seen {
        Screen kind = Screen::None;
        engine::GameObject* root = nullptr;
    };

    Seen FindScreen() const;
    void Enter(const Seen& seen);
    void Act();
    void OnMainMenu();
    void OnInventory(InventoryManager& inventory);
    void OnModeMenu();
    void OnLevelSelection(LevelSelectionListener& selection);
    void ChooseMode(const LevelSelectionListener& selection);
    void ChooseLevel();
    void OnChallenges();
    void OnLevelClear();
    void OnLevelFail();
    // Taps the visible, interactable button `name` of the current screen; false when there is none.
    bool Tap(std::string_view name);
    bool TapIn(engine::GameObject& root, std::string_view name);
    void GiveUp(std::string why);

    Settings settings_;
    Progress progress_;
    bool inventoryVisited_ = false;
    bool retried_ = false;  // the current level has been restarted after a fail
    engine::Ref<engine::GameObject> screen_;
    Screen kind_ = Screen::None;
    double now_ = 0.0;
    double nextTap_ = 0.0;
    // The current screen's own steps: taps made, inventory pages seen and the purchase.
    int step_ = 0;
    int pagesSeen_ = 0;
    enum class Purchase { Looking, Tried, Refused, Equipped };
    Purchase purchase_ = Purchase::Looking;
    // A level's end screens, by the names of the roots their resources build: asked in every
    // frame of a level, a search by type would walk all of its components whenever it changed.
    engine::KeptComponent<LevelClearMenuScript> clearScreen_;
    engine::KeptComponent<LevelFailListener> failScreen_;
};
