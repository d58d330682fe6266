// The road bot on the game's menus, in-process: what it buys with what it holds, and which level
// it starts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "bot/Autoplay.h"
#include "bot/RoadBot.h"
#include "content/GameContent.h"
#include "content/WeaponList.h"
#include "menus/ModeSelectionListner.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "support/FreshConstants.h"

namespace {

class RoadBotOnScreens : public ::testing::Test {
protected:
    // A fresh engine and profile with the game's content and a road bot for `mode`, started
    // in the main menu scene; `store` fills the profile first.
    RoadBot& Start(int mode, const std::map<std::string, int>& store) {
        engine.reset();  // one engine at a time
        engine::EngineSettings settings;
        settings.frameSeconds = Autoplay::kFrameSeconds;
        engine = std::make_unique<engine::Engine>(settings);
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        for (const auto& [key, value] : store) engine::Prefs().SetInt(key, value);
        RoadBot::Settings road;
        road.mode = mode;
        RoadBot& bot = engine->AddSystem(std::make_unique<RoadBot>(road));
        GameContent::Register();
        engine::SceneManager::LoadScene("MainMenu");
        engine->Step(Autoplay::kFrameSeconds);
        return bot;
    }

    static int Stored(const std::string& key) { return engine::Prefs().GetInt(key, 0); }

    std::unique_ptr<engine::Engine> engine;
};

TEST(RoadBotPurchase, ItPressesOnlyABuyButtonWhoseBalanceCoversThePrice) {
    struct Case {
        const char* name;
        RoadBot::Offer offer;
        std::optional<std::string_view> button;
    };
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
        const RoadBot& bot = Start(1, {{std::string(Keys::TotalGold), c.gold},
                                       {std::string(Keys::TotalGems), c.gems},
                                       {std::string(Keys::PrimaryWeaponIndex), 2}});
        // From the main menu through the inventory to the mode menu.
        ASSERT_TRUE(
            engine->RunUntil([] { return engine::GameObject::FindObjectOfType<ModeSelectionListner>(); }, 30.0));
        EXPECT_EQ(Stored(std::string(Keys::PrimaryWeaponIndex)), c.equippedSlot);
        EXPECT_EQ(Stored(std::string(Keys::TotalGold)), c.goldAfter);
        EXPECT_EQ(Stored(std::string(Keys::TotalGems)), c.gemsAfter);
        int owned = 0;
        for (std::size_t e = 0; e < WeaponList::Elements().size(); ++e)
            owned += Stored(Keys::PlayerLock(static_cast<int>(e)));
        EXPECT_EQ(owned, c.equippedSlot == 2 ? 1 : 2);
        EXPECT_TRUE(bot.progress().stuck.empty()) << bot.progress().stuck;
    }
}

// The mode's tab, then the highest level it shows open; a closed mode is not played at all.
TEST_F(RoadBotOnScreens, LevelSelectionStartsTheHighestOpenLevelOfAnOpenMode) {
    struct Case {
        int mode;
        int unlockedM1;
        int unlockedM2;
        const char* scene;  // loaded; null: the road gives up and quits
        int level;
    };
    for (const Case& c : {Case{1, 3, 1, "DreamLand", 3}, Case{1, 30, 1, "DreamLand", 24}, Case{2, 6, 2, "TheArena", 2},
                          Case{2, 5, 4, nullptr, 0}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", unlocked " << c.unlockedM1 << "/" << c.unlockedM2);
        std::map<std::string, int> store{{Keys::UnlockedLevelsM(1), c.unlockedM1},
                                         {Keys::UnlockedLevelsM(2), c.unlockedM2}};
        for (int mode = 1; mode <= 5; ++mode) store[Keys::CurrentLevelM(mode)] = 1;
        const RoadBot& bot = Start(c.mode, store);
        engine->RunUntil([] { return engine::SceneManager::GetActiveScene().name != "MainMenu"; }, 30.0);
        if (c.scene) {
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.scene);
            EXPECT_EQ(Constants.selectedMode, c.mode);
            EXPECT_EQ(Constants.selectedLevel, c.level);
            EXPECT_TRUE(bot.progress().stuck.empty()) << bot.progress().stuck;
        } else {
            EXPECT_TRUE(engine->HasQuit());  // back through the menus and out
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
            EXPECT_EQ(bot.progress().stuck, "mode 2 is closed: its covers are shown");
        }
    }
}

}  // namespace
