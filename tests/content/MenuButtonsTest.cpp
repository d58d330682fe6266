// Every named button of the menu screens, pressed as a player does, reaches its operation: one
// case per button with what the press is seen to do. Rewarded-video buttons pay once their
// video has been watched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "content/ChallengeList.h"
#include "content/MainMenuScreen.h"
#include "content/MenuFixture.h"
#include "content/WeaponList.h"
#include "menus/ChallengeListener.h"
#include "menus/InventoryManager.h"
#include "menus/LevelClearMenuScript.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/ModeSelectionListner.h"
#include "menus/StoreMenuListner.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/ScreenServices.h"
#include "session/GameManagerSurvival.h"

namespace {

using engine::GameObject;

// Presses menu buttons from a table: a row names a screen, a button and a check, and one test body
// runs each row as its own case. Control goes from the row's profile values to the opening screen,
// any last preparation, the press, a stretch of engine time and then the check. Checks read what
// the press left behind, such as stored values, tags, labels and log lines. They receive the
// fixture as an argument, because a row holds plain function pointers that carry no state, and
// this declaration lets the row type name it early.
class MenuButtonsTest;

// Rows fill these fields by position, so a new field or a changed order affects the whole table.
// The two hooks may be null, but check is called without a test for null, so a row has to supply
// one.
struct Press {
    const char* screen;                 // the resource to open; empty for the scene's main menu
    const char* button;                 // its name, or "Parent/Name"
    void (*before)();                   // the profile and run values before the screen opens; may be null
    void (*after)(GameObject& screen);  // once it has opened; may be null
    double seconds;                     // run after the press
    void (*check)(MenuButtonsTest& test);
};

// The helpers are public because the table's lambdas and the free functions below are not members
// of the fixture.
class MenuButtonsTest : public test::MenuFixture, public ::testing::WithParamInterface<Press> {
public:
    static bool Tagged(const char* tag) { return GameObject::FindWithTag(tag) != nullptr; }
    static int Gold() { return Stored(Keys::TotalGold); }
    // Dereferences the instance directly, so it belongs in rows that open Menus/Inventory.
    static InventoryManager& Inventory() { return *InventoryManager::Instance; }
    static const _StoreElementProperties& Element(int e) {
        return Inventory().StoreElements[static_cast<std::size_t>(e)];
    }
    bool Logged(std::string_view text) const { return log.Contains(text); }
    bool HasQuit() const { return engine.HasQuit(); }
    // Searches the whole list of recorded events, so it does not matter what else was recorded
    // before or after the one asked for.
    static bool Analytics(std::string_view name) {
        const auto& events = engine::AnalyticsClient::Current().events();
        return std::ranges::any_of(events, [name](const auto& event) { return event.name == name; });
    }
    // False covers both an object that is not found and one that is switched off, whether by
    // itself or through a hidden parent.
    static bool Shown(const char* name) {
        const GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }

    // Balance just before the press. It is read with the screen already open, so gold that changes
    // during opening is not mistaken for what the press paid.
    int goldBefore = 0;
};

TEST_P(MenuButtonsTest, ReachesItsOperation) {
    const Press& press = GetParam();
    // Has to run before Open, so that the screen starts from these values. A main menu row would
    // be too late for that, since the scene's menu already exists; those rows leave the hook null.
    if (press.before) press.before();
    // An empty name is recognised by its first character being the terminator, so screen itself
    // must not be null.
    GameObject& screen = *press.screen ? Open(press.screen) : MainMenuListener::Instance->gameObject();
    if (press.after) press.after(screen);
    goldBefore = Gold();
    engine::Button* button = ButtonAt(screen, press.button);
    ASSERT_NE(button, nullptr) << press.button;
    // True says that the button took the press, not that anything came of it: the tab of a closed
    // mode answers true as well. That is why the row's check looks for the effect.
    ASSERT_TRUE(button->Click()) << press.button;
    engine.RunFor(press.seconds);
    press.check(*this);
}

using T = MenuButtonsTest;
// Enough for a press that acts at once; effects that come after a delay or a scene load get a
// longer time in their own row.
constexpr double kTap = 0.1;
constexpr double kVideo = 1.0;  // a rewarded video shown and paid

// Element 1, the cheapest weapon to buy, at a price the balances just cover.
void AffordElementOne() {
    // Both balances are set to the exact price, so either purchase can be tried and must bring its
    // own balance to 0. A wrong amount or the wrong currency would leave something over.
    const _StoreElementProperties element = WeaponList::Elements()[1];
    engine::Prefs().SetInt(Keys::TotalGold, static_cast<int>(element._PriceGold));
    engine::Prefs().SetInt(Keys::TotalGems, static_cast<int>(element._PriceGems));
    Constants.inventoryGunNum = 1;
}

// Elements 0 and 1 owned, element 1 selected.
void OwnElementOne() {
    // A stored 1 means owned, despite the key's name: the purchase rows expect this same value
    // after buying.
    engine::Prefs().SetInt(Keys::PlayerLock(0), 1);
    engine::Prefs().SetInt(Keys::PlayerLock(1), 1);
    Constants.inventoryGunNum = 1;
}

void OpenModeTwo() {
    engine::Prefs().SetInt(Keys::CurrentLevelM(1), 1);
    // Six unlocked levels mean five cleared, which is what mode 2 asks for. With 1 here the tab
    // would stay closed and the press would choose nothing.
    engine::Prefs().SetInt(Keys::UnlockedLevelsM(1), 6);
}

// The pair of screen and button has to be unique, because the case name is made from it and
// GoogleTest refuses duplicate names. An ASSERT inside a lambda leaves that lambda alone, and the
// test body then carries on.
const Press kPresses[] = {
    // The main menu.
    {"", "BtnPlay", nullptr, nullptr, kTap,
     [](T&) {
         ASSERT_TRUE(LevelSelectionListener::Instance);
         // Both level selection templates carry the same listener, so the object's name tells
         // which one opened: the main menu leads to LevelSelection, the mode menu to
         // LevelSelectionMenu.
         EXPECT_EQ(LevelSelectionListener::Instance->gameObject().name(), "LevelSelection");
         EXPECT_FALSE(T::Tagged("MainMenu"));
     }},
    {"", "BtnSurvival", nullptr, nullptr, 0.5,
     [](T&) {
         EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Survival");
         EXPECT_TRUE(GameManagerSurvival::Instance);
     }},
    {"", "BtnInventory", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_TRUE(T::Tagged("InventoryMenu"));
         EXPECT_FALSE(T::Tagged("MainMenu"));
     }},
    {"", "BtnStore", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_TRUE(T::Tagged("StoreMenu"));
         // The store opens over the main menu, which stays, whereas the inventory takes its place.
         EXPECT_TRUE(T::Tagged("MainMenu"));
     }},
    {"", "BtnChallenges", nullptr, nullptr, kTap,
     [](T&) { EXPECT_NE(GameObject::FindObjectOfType<ChallengeListener>(), nullptr); }},
    {"", "BtnSettings", nullptr, nullptr, kTap, [](T&) { EXPECT_TRUE(T::Shown("SettingsMenu")); }},
    {"", "BtnPrivacyPolicy", nullptr, nullptr, kTap, [](T&) { EXPECT_TRUE(T::Shown("PrivacyPolicy")); }},
    {"", "BtnRateUs", nullptr, nullptr, kTap, [](T& t) { EXPECT_TRUE(t.Logged(MainMenuScreen::kRateUsLink)); }},
    {"", "BtnMoreGames", nullptr, nullptr, kTap, [](T& t) { EXPECT_TRUE(t.Logged(MainMenuScreen::kMoreGamesLink)); }},
    {"", "BtnExit", nullptr, nullptr, kTap, [](T& t) { EXPECT_TRUE(t.HasQuit()); }},
    {"", "BtnFreeCoins", nullptr, nullptr, kVideo,
     [](T& t) {
         EXPECT_EQ(T::Gold(), t.goldBefore + 100);
         // The label is checked beside the stored balance, since the payment could be saved
         // without the open screen being refreshed.
         EXPECT_EQ(MainMenuListener::Instance->totalGold->text, std::to_string(t.goldBefore + 100));
     }},

    // The mode menu.
    {"Menus/ModeSelectionMenu", "BtnLevelSelection", nullptr, nullptr, kTap,
     [](T&) {
         ASSERT_TRUE(LevelSelectionListener::Instance);
         EXPECT_EQ(LevelSelectionListener::Instance->gameObject().name(), "LevelSelectionMenu");
         EXPECT_EQ(GameObject::FindObjectOfType<ModeSelectionListner>(), nullptr);
     }},
    {"Menus/ModeSelectionMenu", "BtnSurvival", nullptr, nullptr, 0.5,
     [](T&) {
         EXPECT_TRUE(T::Analytics("Mode_Survival"));
         EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Survival");
         EXPECT_TRUE(GameManagerSurvival::Instance);
     }},
    {"Menus/ModeSelectionMenu", "BtnBack", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_TRUE(T::Tagged("MainMenu"));
         EXPECT_FALSE(T::Tagged("ModeMenu"));
     }},

    // Level selection: a mode's tab, its level, and the screen's other buttons.
    {"Menus/LevelSelection", "BtnSelectMode2", OpenModeTwo, nullptr, kTap,
     [](T&) {
         EXPECT_EQ(Constants.selectedMode, 2);
         EXPECT_TRUE(T::Shown("Mode2"));
         // Tabs exclude each other: showing the chosen mode has to hide the one shown before.
         EXPECT_FALSE(T::Shown("Mode1"));
     }},
    {"Menus/LevelSelection", "Mode1/BtnLevel1", nullptr, nullptr, 2.5,
     [](T&) {
         // Reaching a level takes the longest run in the table, 2.5 seconds, because the scene has
         // to be loaded before its name can be read.
         EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "DreamLand");
         EXPECT_EQ(Constants.selectedMode, 1);
         EXPECT_EQ(Constants.selectedLevel, 1);
     }},
    {"Menus/LevelSelectionMenu", "BtnStore", nullptr, nullptr, kTap, [](T&) { EXPECT_TRUE(T::Tagged("StoreMenu")); }},
    {"Menus/LevelSelectionMenu", "BtnRateUs", nullptr, nullptr, kTap,
     [](T& t) { EXPECT_TRUE(t.Logged(MainMenuScreen::kRateUsLink)); }},
    {"Menus/LevelSelectionMenu", "BtnBack", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_TRUE(T::Tagged("MainMenu"));
         EXPECT_FALSE(T::Tagged("ModeMenu"));
     }},

    // The inventory.
    {"Menus/Inventory", "BtnNext", nullptr, nullptr, kTap,
     [](T&) {
         // A locked weapon: its prices in gold and in gems, each with its word.
         EXPECT_EQ(T::Inventory().Index, 1);
         EXPECT_EQ(T::Inventory()._PriceTextGold->text, InventoryManager::NumberLabel(T::Element(1)._PriceGold));
         EXPECT_EQ(T::Inventory()._PriceTextGems->text, InventoryManager::NumberLabel(T::Element(1)._PriceGems));
         EXPECT_TRUE(T::Inventory()._PriceTextGold->gameObject().activeInHierarchy());
         EXPECT_EQ(T::Named(T::Inventory()._PriceTextGems->gameObject(), "Unit")->GetComponent<engine::Text>()->text,
                   "Gems");
     }},
    {"Menus/Inventory", "BtnPrevious", nullptr, nullptr, kTap,
     [](T&) {
         // Paging back from element 0 wraps round to the far end of the list. The exact element is
         // left open; it has to be one that the store offers.
         EXPECT_GT(T::Inventory().Index, 1);
         EXPECT_TRUE(T::Element(T::Inventory().Index).inStore);
     }},
    {"Menus/Inventory", "BtnShowGun1", nullptr, nullptr, kTap, [](T&) { EXPECT_EQ(T::Inventory().Index, 1); }},
    {"Menus/Inventory", "BtnBuyGold", AffordElementOne, nullptr, kTap,
     [](T&) {
         EXPECT_EQ(T::Stored(Keys::PlayerLock(1)), 1);
         EXPECT_EQ(T::Gold(), 0);
     }},
    {"Menus/Inventory", "BtnBuyGems", AffordElementOne, nullptr, kTap,
     [](T&) {
         EXPECT_EQ(T::Stored(Keys::PlayerLock(1)), 1);
         EXPECT_EQ(T::Stored(Keys::TotalGems), 0);
     }},
    {"Menus/Inventory", "BtnSelect", OwnElementOne, nullptr, kTap,
     [](T&) { EXPECT_EQ(T::Stored(Keys::SelectedPlayer), 1); }},
    {"Menus/Inventory", "BtnEquip", OwnElementOne, nullptr, kTap,
     [](T&) { EXPECT_EQ(T::Stored(Keys::PrimaryWeaponIndex), 3); }},
    {"Menus/Inventory", "BtnPrimary", OwnElementOne, nullptr, kTap,
     [](T&) {
         EXPECT_EQ(T::Stored(Keys::PrimaryWeapon(1)), 1);
         // Element 0 is owned too, so this shows that the primary mark sits on the selected weapon
         // and not on both.
         EXPECT_EQ(T::Stored(Keys::PrimaryWeapon(0)), 0);
     }},
    {"Menus/Inventory", "BtnSecondary", OwnElementOne, nullptr, kTap,
     [](T&) { EXPECT_EQ(T::Stored(Keys::SecondaryWeapon(1)), 1); }},
    {"Menus/Inventory", "BtnAddCash", nullptr, nullptr, kTap,
     [](T&) {
         ASSERT_TRUE(T::Inventory()._DialoguePanel->activeSelf());
         EXPECT_EQ(ScreenServices::FirstChildText(T::Inventory()._DialoguePanel)->text, "Watch to Get Cash");
     }},
    {"Menus/Inventory", "BtnFreeGold", nullptr, nullptr, kVideo,
     [](T& t) {
         EXPECT_EQ(T::Gold(), t.goldBefore + 100);
         EXPECT_EQ(T::Inventory().TotalGold->text, std::to_string(t.goldBefore + 100));
     }},
    {"Menus/Inventory", "BtnFreeGrenade", nullptr, nullptr, kVideo,
     [](T&) { EXPECT_EQ(T::Stored(Keys::TotalGrenades), 2); }},  // the first gift and the video's
    {"Menus/Inventory", "BtnFreeMedkit", nullptr, nullptr, kVideo,
     [](T&) { EXPECT_EQ(T::Stored(Keys::TotalMedkits), 1); }},
    {"Menus/Inventory", "BtnStore", nullptr, nullptr, kTap, [](T&) { EXPECT_TRUE(T::Tagged("StoreMenu")); }},
    {"Menus/Inventory", "BtnPlay", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_NE(GameObject::FindObjectOfType<ModeSelectionListner>(), nullptr);
         EXPECT_FALSE(T::Tagged("InventoryMenu"));
     }},
    {"Menus/Inventory", "BtnBack", nullptr, nullptr, 0.5,
     [](T&) {
         // The main menu returns about 0.3 seconds after this press, so the row runs 0.5 seconds
         // instead of a tap.
         EXPECT_TRUE(T::Tagged("MainMenu"));
         EXPECT_FALSE(T::Tagged("InventoryMenu"));
     }},

    // The store.
    {"Menus/StoreMenu", "BtnShowPanel1", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_TRUE(T::Shown("GrenadesPanel"));
         EXPECT_FALSE(T::Shown("GoldPanel"));
     }},
    {"Menus/StoreMenu", "GoldPanel/BtnFreeGoldReward", nullptr, nullptr, kVideo,
     [](T& t) {
         EXPECT_EQ(T::Gold(), t.goldBefore + 200);
         EXPECT_EQ(StoreMenuListner::Instance->cashGold->text, std::to_string(t.goldBefore + 200));
     }},
    {"Menus/StoreMenu", "BtnClose", nullptr, nullptr, kTap, [](T&) { EXPECT_FALSE(T::Tagged("StoreMenu")); }},

    // The challenges: challenge 2 is ready to collect.
    {"Menus/ChallengePanel", "BtnCollect", [] { engine::Prefs().SetInt(Keys::Chlng(2), 1); }, nullptr, kTap,
     [](T& t) {
         // The reward is read from the list, so a changed amount needs no edit here. Just a ready
         // row shows its collect button, which makes challenge 2 the one that is pressed.
         EXPECT_EQ(T::Gold(), t.goldBefore + ChallengeList::Challenges()[2].goldReward);
         EXPECT_EQ(T::Stored(Keys::Chlng_Collected(2)), 1);
     }},
    {"Menus/ChallengePanel", "NameInputPanel/BtnStoreName", nullptr,
     [](GameObject& screen) {
         // The name is typed in the second hook because the field does not exist until the screen
         // is open.
         ASSERT_TRUE(T::Named(screen, "NameInput")->GetComponent<engine::InputField>()->Type("Ace"));
     },
     kTap,
     [](T&) {
         EXPECT_EQ(engine::Prefs().GetString(Keys::inputname), "Ace");
         EXPECT_FALSE(T::Shown("NameInputPanel"));
     }},
    {"Menus/ChallengePanel", "BtnEditName", nullptr,
     [](GameObject& screen) { T::Named(screen, "NameInputPanel")->SetActive(false); }, kTap,
     [](T&) { EXPECT_TRUE(T::Shown("NameInputPanel")); }},
    {"Menus/ChallengePanel", "BtnBack", nullptr, nullptr, kTap,
     [](T&) {
         EXPECT_TRUE(T::Tagged("MainMenu"));
         EXPECT_EQ(GameObject::FindObjectOfType<ChallengeListener>(), nullptr);
     }},

    // The panels over the main menu.
    {"Menus/SettingsMenu", "BtnClose", nullptr, nullptr, kTap,
     [](T&) { EXPECT_EQ(GameObject::Find("SettingsMenu"), nullptr); }},
    {"Menus/PrivacyPolicy", "BtnClose", nullptr, nullptr, kTap,
     [](T&) { EXPECT_EQ(GameObject::Find("PrivacyPolicy"), nullptr); }},

    // The level-clear screen's double reward, paid for a watched video.
    {"Menus/LevelCLearMenu", "BtnDoubleReward", [] { Constants.selectedLevel = 2; }, nullptr, kVideo,
     [](T& t) {
         const auto* clear = GameObject::FindObjectOfType<LevelClearMenuScript>();
         // A reward of 0 would let the next comparison pass without any payment, so it is ruled
         // out first. With a reward of 300 and 1000 gold before the press, 1300 is expected.
         ASSERT_GT(clear->totalGoldTemp, 0);
         EXPECT_EQ(T::Gold(), t.goldBefore + clear->totalGoldTemp);
         EXPECT_FALSE(clear->doubleRewardButton->activeSelf());
     }},
};

// Test names may hold letters and digits, so everything else is dropped, the joining underscore
// included: "Menus/StoreMenu" with "BtnClose" gives "MenusStoreMenuBtnClose". An empty screen gets
// a prefix instead, so "BtnPlay" becomes "MainMenuBtnPlay".
std::string CaseName(const ::testing::TestParamInfo<Press>& info) {
    std::string name = std::string(info.param.screen) + "_" + info.param.button;
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return std::string(*info.param.screen ? "" : "MainMenu") + name;
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuButtonsTest, ::testing::ValuesIn(kPresses), CaseName);

}  // namespace
