// The road bot on small stand-ins of the inventory and level selection screens that carry the
// real screen components: what it buys with what it holds, and which level it starts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/RoadBot.h"
#include "content/UiKit.h"
#include "content/WeaponList.h"
#include "menus/InventoryManager.h"
#include "menus/LevelSelectionListener.h"
#include "menus/ModeSelectionListner.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Buttons per mode tab, and so the highest level the bot can start here, however many the profile
// has unlocked.
constexpr int kLevelButtons = 8;

engine::Text* TextIn(Transform& parent, const std::string& name) { return UiKit::Label(name, parent, {}, ""); }

GameObject* BuildInventory() {
    GameObject* root = UiKit::Canvas("Inventory", 1);
    root->set_tag(std::string(InventoryManager::kTag));
    auto* inventory = root->AddComponent<InventoryManager>();
    Transform& parent = root->transform();
    // The real weapon list, so the prices and slots expected by the purchase test follow its
    // order: entry 0 is slot 2, entry 1 slot 3, entry 2 slot 4.
    inventory->StoreElements = WeaponList::Elements();
    inventory->TotalGold = TextIn(parent, "TotalGold");
    inventory->TotalGems = TextIn(parent, "TotalGems");
    inventory->_PriceTextGold = TextIn(parent, "PriceGold");
    inventory->LockText = UiKit::Group("LockText", parent);
    inventory->btnBuyGold = UiKit::ActionButton("BtnBuyGold", parent, {}, "Buy", *inventory, &InventoryManager::Buy);
    UiKit::ActionButton("BtnBuyGems", parent, {}, "Gems", *inventory, &InventoryManager::BuyWithGem);
    inventory->btnEquip =
        UiKit::ActionButton("BtnEquip", parent, {}, "Equip", *inventory, &InventoryManager::EquipWeapon);
    UiKit::ActionButton("BtnNext", parent, {}, "Next", *inventory, &InventoryManager::Next);
    UiKit::ActionButton("BtnPlay", parent, {}, "Play", *inventory, &InventoryManager::Play);
    return root;
}

GameObject* BuildModeMenu() {
    GameObject* root = UiKit::Canvas("ModeSelectionMenu", 1);
    // The inventory test waits for this tag as the sign that the bot has left the inventory.
    root->set_tag(std::string(ModeSelectionListner::kTag));
    auto* modes = root->AddComponent<ModeSelectionListner>();
    UiKit::ActionButton("BtnLevelSelection", root->transform(), {}, "Levels", *modes,
                        &ModeSelectionListner::LevelSelection);
    return root;
}

// Modes 1 and 2, each a tab of level buttons with a locked look; mode 1 carries mode 2's cover.
GameObject* BuildLevelSelection() {
    GameObject* root = UiKit::Canvas("LevelSelection", 1);
    root->set_tag(std::string(ModeSelectionListner::kTag));
    auto* selection = root->AddComponent<LevelSelectionListener>();
    for (int mode = 1; mode <= 2; ++mode) {
        // `selection` and `mode` are captured by value because the press comes long after this
        // loop has ended.
        UiKit::MakeButton(
            "BtnSelectMode" + std::to_string(mode), root->transform(), {}, "Mode",
            [selection, mode] { selection->SelectMode(mode); }, selection);
        Transform& tab = UiKit::Group("Mode" + std::to_string(mode), root->transform())->transform();
        // Must be a reference: the buttons pushed below have to land in the component's own list,
        // not in a copy.
        auto& buttons =
            mode == 1 ? selection->levelButtons.levelsButtonsMode1 : selection->levelButtons.levelsButtonsMode2;
        for (int level = 1; level <= kLevelButtons; ++level) {
            // Buttons are added in rising order, so level n sits at index n - 1 of its mode's
            // list.
            engine::Button* button = UiKit::MakeButton(
                "BtnLevel" + std::to_string(level), tab, {}, "Level",
                [selection, level] { selection->SelectLevel(level); }, selection);
            UiKit::Group("Unlocked", button->transform());
            UiKit::Group("Locked", button->transform());
            buttons.push_back(button);
        }
    }
    selection->levelButtons.mode2Lock.push_back(UiKit::Group("Mode2Cover", root->transform()));
    return root;
}

// `engine` is null until a test calls `Start`, which has to come before the other helpers. Each
// `Start` replaces the engine, and with it the bot returned earlier, so that reference must not be
// kept across calls.
class RoadBotOnScreens : public ::testing::Test {
protected:
    // A fresh engine and profile with the stand-in screens, the level scenes and a road bot
    // for `mode`, in the main menu scene; `store` fills the profile first.
    RoadBot& Start(int mode, const std::map<std::string, int>& store) {
        // Assigning the new engine directly would construct it while the old one still exists,
        // since the old one is destroyed only by the assignment.
        engine.reset();  // one engine at a time
        engine::EngineSettings settings;
        settings.frameSeconds = Autoplay::kFrameSeconds;
        engine = std::make_unique<engine::Engine>(settings);
        // `Constants` is global and outlives the engine; without the reset, a mode or level
        // selected in one case could satisfy the checks of the next.
        Constants = ConstantsRecord{};
        // The empty store has to be in place before the values are set, or they would go into the
        // previous one.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        for (const auto& [key, value] : store) engine::Prefs().SetInt(key, value);
        RoadBot::Settings road;
        road.mode = mode;
        RoadBot& bot = engine->AddSystem(std::make_unique<RoadBot>(road));
        engine::Resources::Register("Menus/Inventory", BuildInventory);
        engine::Resources::Register("Menus/ModeSelectionMenu", BuildModeMenu);
        engine::Resources::Register("Menus/LevelSelectionMenu", BuildLevelSelection);
        engine::Resources::Register("Menus/ChallangeCompleted",
                                    [] { return GameObject::Create("ChallangeCompleted"); });
        // A test calls `Start` once per case, so scenes built in an earlier case must not count in
        // this one.
        sceneBuilds.clear();
        for (const char* scene : {"MainMenu", "DreamLand", "TheArena"}) {
            engine::SceneManager::Register(scene, [this, scene] { ++sceneBuilds[scene]; });
        }
        engine::SceneManager::LoadScene("MainMenu");
        engine->Step(Autoplay::kFrameSeconds);
        return bot;
    }

    // The result is false if the time runs out first. The lambda keeps only a view of `tag`, so
    // its characters must live until the call returns.
    bool RunUntilTagged(std::string_view tag, double seconds) {
        return engine->RunUntil([tag] { return engine::GameObject::FindWithTag(tag) != nullptr; }, seconds);
    }

    // A key that was not stored reads as 0, which lets the ownership sum below treat it as not
    // owned.
    static int Stored(const std::string& key) { return engine::Prefs().GetInt(key, 0); }

    std::unique_ptr<engine::Engine> engine;
    std::map<std::string, int> sceneBuilds;
};

// `PurchaseButton` decides from the offer alone, so these cases need no engine, screen or profile.
TEST(RoadBotPurchase, ItPressesOnlyABuyButtonWhoseBalanceCoversThePrice) {
    struct Case {
        const char* name;
        // In order: gold button shown, gem button shown, price in gold, price in gems, gold held,
        // gems held. In the second case 999 gold misses 1000 but 30 gems meet 30, so the gem
        // button is pressed.
        RoadBot::Offer offer;
        std::optional<std::string_view> button;
    };
    // A balance counts only if its button is shown: 5000 gold does not help with a weapon sold for
    // gems only. A price equal to the balance is covered, down to 0 gems for a price of 0.
    const Case cases[] = {
        {"gold covers it exactly", {true, true, 1000, 30, 1000, 0}, RoadBot::kBuyGold},
        {"gold one short, gems enough", {true, true, 1000, 30, 999, 30}, RoadBot::kBuyGems},
        {"both short", {true, true, 1000, 30, 999, 29}, std::nullopt},
        {"sold for gems only", {false, true, 10, 30, 5000, 29}, std::nullopt},
        {"free for gems with none", {false, true, 10, 0, 0, 0}, RoadBot::kBuyGems},
        {"no buy button shown", {false, false, 0, 0, 5000, 5000}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RoadBot::PurchaseButton(c.offer), c.button) << c.name;
}

TEST_F(RoadBotOnScreens, TheInventoryBuysAndEquipsTheFirstWeaponItsBalancesCoverThenPlaysOn) {
    struct Case {
        int gold;
        int gems;
        int equippedSlot;  // "PrimaryWeaponIndex" afterwards
        int goldAfter;
        int gemsAfter;
    };
    // The list: the rifle owned, an SMG for 750 gold or 30 gems, a shotgun for 25 gems only,
    // a battle rifle for 2500 gold or 120 gems.
    for (const Case& c :
         {Case{1000, 0, 3, 250, 0}, Case{749, 30, 3, 749, 0}, Case{749, 25, 4, 749, 0}, Case{749, 24, 2, 749, 24}}) {
        SCOPED_TRACE(::testing::Message() << "gold " << c.gold << ", gems " << c.gems);
        // With 1000 gold the SMG costs 750 and leaves 250. With 749 gold it is one short, so 30
        // gems pay for it. With 25 gems the SMG is out of reach both ways and the shotgun takes
        // all 25. With 24 nothing is covered, and the rifle stays in slot 2 with both balances
        // untouched.
        const RoadBot& bot = Start(1, {{std::string(Keys::TotalGold), c.gold},
                                       {std::string(Keys::TotalGems), c.gems},
                                       {std::string(Keys::PrimaryWeaponIndex), 2}});
        engine::Resources::Instantiate("Menus/Inventory");
        ASSERT_TRUE(RunUntilTagged(ModeSelectionListner::kTag, 10.0));
        EXPECT_EQ(Stored(std::string(Keys::PrimaryWeaponIndex)), c.equippedSlot);
        EXPECT_EQ(Stored(std::string(Keys::TotalGold)), c.goldAfter);
        EXPECT_EQ(Stored(std::string(Keys::TotalGems)), c.gemsAfter);
        // Each owned weapon adds 1 over the four entries. The rifle counts although no case stores
        // it, so the sum is 1 without a purchase and 2 with one; a second purchase would make it
        // 3.
        int owned = 0;
        for (int e = 0; e < 4; ++e) owned += Stored(Keys::PlayerLock(e));
        EXPECT_EQ(owned, c.equippedSlot == 2 ? 1 : 2);
        EXPECT_TRUE(bot.progress().stuck.empty()) << bot.progress().stuck;
    }
}

// From the mode menu on: the mode's tab, then the highest level it shows open; a closed mode is
// not played at all.
TEST_F(RoadBotOnScreens, LevelSelectionStartsTheHighestOpenLevelOfAnOpenMode) {
    struct Case {
        int mode;
        int unlockedM1;
        int unlockedM2;
        const char* scene;  // loaded; null: none
        int level;
    };
    // Three unlocked levels start level 3; 30 unlocked stop at the last of the 8 buttons. Mode 2
    // is open with 6 levels unlocked in mode 1 and starts its own level 2. With 5 it stays
    // covered, even though 4 of its own levels are unlocked.
    for (const Case& c : {Case{1, 3, 1, "DreamLand", 3}, Case{1, 30, 1, "DreamLand", kLevelButtons},
                          Case{2, 6, 2, "TheArena", 2}, Case{2, 5, 4, nullptr, 0}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", unlocked " << c.unlockedM1 << "/" << c.unlockedM2);
        std::map<std::string, int> store{{Keys::UnlockedLevelsM(1), c.unlockedM1},
                                         {Keys::UnlockedLevelsM(2), c.unlockedM2}};
        // The level pointer is the same for every mode, so the cases differ only in the mode
        // played and the unlocked counts.
        for (int mode = 1; mode <= 5; ++mode) store[Keys::CurrentLevelM(mode)] = 1;
        const RoadBot& bot = Start(c.mode, store);
        engine::Resources::Instantiate("Menus/ModeSelectionMenu");
        // A fixed time rather than a wait for a scene: the closed mode loads none, and a second
        // load by mistake would still be counted.
        engine->RunFor(5.0);
        // The sum catches a scene loaded twice as well as one loaded for the closed mode. A scene
        // that was not built reads as 0 from the map.
        EXPECT_EQ(sceneBuilds["DreamLand"] + sceneBuilds["TheArena"], c.scene ? 1 : 0);
        if (c.scene) {
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.scene);
            EXPECT_EQ(Constants.selectedMode, c.mode);
            EXPECT_EQ(Constants.selectedLevel, c.level);
            EXPECT_TRUE(bot.progress().stuck.empty()) << bot.progress().stuck;
        } else {
            EXPECT_EQ(bot.progress().stuck, "mode 2 is closed: its covers are shown");
        }
    }
}

}  // namespace
