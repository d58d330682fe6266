/*
 * Drives the weapon inventory screen through its public methods and checks the stored preferences,
 * the texts and objects it shows, the sounds it starts and the menus it creates. The fixture wires
 * a complete screen by hand over an in-memory preference store. A test writes the preferences and
 * Constants it needs, calls Open, which runs the first frame, then acts and lets simulated time
 * pass for delayed effects such as messages and the highlighter. Weapons are known by two numbers,
 * the element's place in the list and the weapon slot that is stored, and the tests move between
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/AudioManager.h"
#include "menus/InventoryManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/WeaponSlots.h"
#include "support/CommitRecordingStore.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

namespace {

// One simulated frame in seconds. The expected delays and camera steps below are worked out from
// it.
constexpr double kFrame = 0.05;
constexpr int kElements = WeaponSlots::kStoreElements;
// The elements of the level's fixed weapon slots, not sold.
constexpr int kMountedGun = WeaponSlots::ElementOfSlot(WeaponSlots::kMountedGun);
constexpr int kHandBack = WeaponSlots::ElementOfSlot(WeaponSlots::kHandBack);

// True for the two elements that get no list button and are marked as not in the store.
bool Fixed(int e) { return e == kMountedGun || e == kHandBack; }

// The inventory as its template lays it out, over a list of seventeen elements: 0 the owned
// rifle, 1 an SMG for 1000 gold or 50 gems, 2 a shotgun sold for gems only (gem price 0), 3 a
// sniper for 98.5 gold or 10 gems, 4 and 13 the level's own weapons outside the store, and
// "Gun e" for 2000 gold or 80 gems at every other e. List button e stands at height 10 e; the
// two level weapons have none.
class InventoryManagerTest : public ::testing::Test {
protected:
    // Constants and the preference store outlive a single test, so both are replaced before
    // anything reads them. The audio manager has to exist before a screen is opened, since opening
    // already plays a sound.
    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        std::vector<Sound> table;
        // These names are what TakeSounds returns, so the expectations in the tests use the same
        // strings.
        for (const char* name : {"itemselectbtn", "buybtn", "deniedbtn", "equip", "selectbtn", "backbtn"}) {
            Sound sound;
            sound.name = name;
            sound.clip = engine::AudioClip::Create(name, 0.01f);
            table.push_back(sound);
        }
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(std::move(table));
        for (const char* path :
             {"Menus/ChallangeCompleted", "Menus/MainMenu", "Menus/StoreMenu", "Menus/ModeSelectionMenu"}) {
            engine::Resources::Register(path, [this, path] {
                created.emplace_back(path);
                return engine::GameObject::Create(path);
            });
        }
    }

    static engine::GameObject* Child(engine::GameObject& parent, std::string name) {
        return engine::GameObject::Create(std::move(name), &parent.transform());
    }
    static engine::Text* TextChild(engine::GameObject& parent, std::string name) {
        return Child(parent, std::move(name))->AddComponent<engine::Text>();
    }
    static engine::Button* ButtonChild(engine::GameObject& parent, std::string name) {
        engine::GameObject* object = Child(parent, std::move(name));
        // A sprite name that differs from both default looks, so a test can tell that the screen
        // has put a default sprite on the button.
        object->AddComponent<engine::Image>()->sprite = "pressed";
        return object->AddComponent<engine::Button>();
    }

    // Builds one list entry. The four stats are the given value divided by 1, 2, 4 and 8, so a bar
    // fed from the wrong stat shows a wrong number: 0.8 gives 0.8, 0.4, 0.2 and 0.1.
    _StoreElementProperties Element(engine::GameObject& root, std::string name, float gold, float gems, bool isGold,
                                    float stat) {
        _StoreElementProperties element;
        element._Name = name;
        element._PriceGold = gold;
        element._PriceGems = gems;
        element.isGold = isGold;
        element._WeaponType = name + " type";
        element._ClipSize = "30";
        element._TotalClipSize = "120";
        element.Accuracy = stat;
        element.Damage = stat / 2;
        element.ClipSize = stat / 4;
        element.Range = stat / 8;
        element._Element = Child(root, name + " display");
        // Starts hidden, so a visible display object must have been switched on by the screen.
        element._Element->SetActive(false);
        return element;
    }

    // Builds a screen, fills its references and runs one frame. The references are set after the
    // component is added, so they must all be in place before that frame. Preferences and
    // Constants that the opening should see have to be written before the call. Each call makes a
    // new object and points the screen member at it; a test that opens twice destroys the earlier
    // one first.
    InventoryManager& Open() {
        engine::GameObject* root = engine::GameObject::Create("Inventory");
        root->SetTag(std::string(InventoryManager::kTag));
        screen = root->AddComponent<InventoryManager>();
        InventoryManager& s = *screen;
        s.TotalGold = TextChild(*root, "Gold");
        s.TotalGems = TextChild(*root, "Gems");
        s._NameText = TextChild(*root, "Name");
        s._WeaponType = TextChild(*root, "Type");
        s._ClipSize = TextChild(*root, "Clip");
        s._PriceTextGold = TextChild(*root, "Price");
        s._PriceTextGems = TextChild(*root, "PriceGems");
        s.btnBuyGold = ButtonChild(*root, "BuyGold");
        s.btnEquip = ButtonChild(*root, "Equip");
        s.btnUnEquip = ButtonChild(*root, "UnEquip");
        s.btnSelect = ButtonChild(*root, "Select");
        s.LockText = Child(*root, "Lock");
        s._DialoguePanel = Child(*root, "Dialogue");
        message = TextChild(*s._DialoguePanel, "Message");
        // Hidden from the start, so Message returns an empty string until the screen shows the
        // panel.
        s._DialoguePanel->SetActive(false);
        s.scrollView = Child(*root, "ScrollView");
        s.totalGranadesText = TextChild(*root, "Grenades");
        s.totalMedikitsText = TextChild(*root, "Medkits");
        s.PrimaryButton = ButtonChild(*root, "Primary");
        s.SecondaryButton = ButtonChild(*root, "Secondary");
        s.primaryDefaultSprite = Child(*root, "PrimaryLook")->AddComponent<engine::Image>();
        s.primaryDefaultSprite->sprite = "primary-default";
        s.secondaryDefaultSprite = Child(*root, "SecondaryLook")->AddComponent<engine::Image>();
        s.secondaryDefaultSprite->sprite = "secondary-default";
        s.accuracyBar = Child(*root, "Accuracy")->AddComponent<engine::Slider>();
        s.damageBar = Child(*root, "Damage")->AddComponent<engine::Slider>();
        s.clipSizeBar = Child(*root, "ClipSize")->AddComponent<engine::Slider>();
        // Despite its name, this bar shows the element's range: its expected values are an eighth
        // of the accuracy.
        s.reloadTimeBar = Child(*root, "Range")->AddComponent<engine::Slider>();
        s.uI = Child(*root, "UI");
        s.cam = Child(*root, "Camera");
        s.camStartPosition = &Child(*root, "CamStart")->transform();
        s.camEndPosition = &Child(*root, "CamEnd")->transform();
        // The camera test takes its numbers from this distance of 8 along z.
        s.camEndPosition->SetPosition({0.0f, 0.0f, 8.0f});
        s.highlighter = Child(*root, "Highlighter");
        s.highlighter->SetActive(false);
        for (int e = 0; e < kElements; ++e) {
            // The fixed weapons get an empty entry and are not skipped, so that place e in the
            // button list still belongs to element e. The differing heights let a test tell from
            // the highlighter's position which button it stands at.
            engine::GameObject* button = Fixed(e) ? nullptr : Child(*root, "List " + std::to_string(e));
            if (button) button->transform().SetPosition({0.0f, 10.0f * static_cast<float>(e), 0.0f});
            s.weaponButtonsScrollview.emplace_back(button);
        }
        s.StoreElements = {
            Element(*root, "Rifle", 0.0f, 0.0f, false, 0.8f), Element(*root, "SMG", 1000.0f, 50.0f, false, 0.4f),
            Element(*root, "Shotgun", 1500.0f, 0.0f, true, 0.6f), Element(*root, "Sniper", 98.5f, 10.0f, false, 1.0f)};
        for (int e = 4; e < kElements; ++e) {
            s.StoreElements.push_back(Element(*root, "Gun " + std::to_string(e), 2000.0f, 80.0f, false, 0.5f));
            // Set after the entry is added, because Element leaves this flag at its default.
            s.StoreElements.back().inStore = !Fixed(e);
        }
        engine.Step(kFrame);
        return s;
    }

    // The keys the main menu's first start writes before the inventory is ever opened.
    static void MainMenuFirstStart() {
        engine::Prefs().SetInt(Keys::TotalGold, 1000);
        // This is a weapon slot and not a place in the list: slot 2 belongs to element 0, the
        // rifle, just as slot 5 belongs to element 3.
        engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, 2);
    }
    // A missing key reads as 0 here, so a test that must know whether a key was written asks
    // HasKey as well.
    static int Int(std::string_view key) { return engine::Prefs().GetInt(key, 0); }
    // Weapon `e` bought on an earlier visit: the first opening's locks are already written.
    static void OwnedSinceAnEarlierOpening(int e) {
        // The rifle's lock is written too, with the value 1 that a first opening gives it.
        engine::Prefs().SetInt(Keys::PlayerLock(0), 1);
        engine::Prefs().SetInt(Keys::PlayerLock(e), 1);
    }
    static void SetInt(std::string_view key, int value) { engine::Prefs().SetInt(key, value); }

    // The sounds started since the last call, by name.
    static std::vector<std::string> TakeSounds() {
        // The names are copied out before the list is cleared.
        std::vector<std::string> names = test::ClipsStarted();
        engine::AudioSystem::Current().ClearStarted();
        return names;
    }
    static std::vector<std::string> Events() { return test::EventNames(); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject().activeSelf(); }
    static const std::string& Sprite(const engine::Ref<engine::Button>& button) {
        return button->GetComponent<engine::Image>()->sprite;
    }
    bool Displayed(int e) const { return screen->StoreElements[static_cast<std::size_t>(e)]._Element->activeSelf(); }
    // The text is taken into account only while the panel is up, so an empty result means that no
    // message is showing, whatever was written last.
    std::string Message() const { return screen->_DialoguePanel->activeSelf() ? message->text : std::string(); }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    // Set by Open and not reset when the screen is destroyed, so it must not be used between a
    // destroy and the next Open.
    InventoryManager* screen = nullptr;
    engine::Text* message = nullptr;
    // Paths of the menus built so far, oldest first. Tests clear it when only later ones matter.
    std::vector<std::string> created;
};

TEST_F(InventoryManagerTest, FirstOpeningCreatesTheWeaponKeysMakesTheRiflePrimaryAndHighlightsIt) {
    MainMenuFirstStart();
    SetInt(Keys::TotalGrenades, 3);  // earned by videos before the first opening
    // Time stands still beforehand, so the scale of 1 expected below must come from the opening
    // itself.
    engine::Time::SetTimeScale(0.0f);
    InventoryManager& s = Open();

    EXPECT_EQ(InventoryManager::Instance, &s);
    EXPECT_EQ(Constants.currentMenuPanel, "Inventory");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    for (int e = 0; e < kElements; ++e) {
        // Only the last element's lock is left missing; the level's weapons are locked too.
        EXPECT_EQ(engine::Prefs().HasKey(Keys::PlayerLock(e)), e != kElements - 1) << e;
        EXPECT_EQ(Int(Keys::PlayerLock(e)), e == 0 ? 1 : 0) << e;
    }
    EXPECT_TRUE(engine::Prefs().HasKey(Keys::SelectedPlayer));
    EXPECT_EQ(Int(Keys::SecondaryWeaponIndex), -1);
    // The first opening sets the grenade count and doesn't add to it: the 3 stored above become 1.
    // Later openings leave the count alone, as the reopening test shows.
    EXPECT_EQ(Int(Keys::TotalGrenades), 1);
    EXPECT_EQ(Int(Keys::FirstGrenade), 1);
    EXPECT_EQ(Int(Keys::FirstTimePistolPrimary), 1);
    for (int e = 0; e < kElements; ++e) {
        // Unlike the locks, the primary marks are written for the whole list, the last element
        // included.
        EXPECT_TRUE(engine::Prefs().HasKey(Keys::PrimaryWeapon(e))) << e;
        EXPECT_EQ(Int(Keys::PrimaryWeapon(e)), e == 0 ? 1 : 0) << e;
    }
    // 17 elements less the level's two weapons give 15.
    EXPECT_EQ(s.StoreWeaponCount(), kElements - 2);
    EXPECT_EQ(s.TotalGold->text, "1000");
    EXPECT_EQ(s.TotalGems->text, "0");
    EXPECT_EQ(s.totalGranadesText->text, "1");
    EXPECT_TRUE(s.scrollView->activeSelf());
    EXPECT_TRUE(Displayed(0));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"itemselectbtn"});

    // Hidden at 0.4 s and shown at 0.55 s, which puts the delay at about half a second.
    engine.RunFor(0.4);
    EXPECT_FALSE(s.highlighter->activeSelf());
    engine.RunFor(0.15);
    EXPECT_TRUE(s.highlighter->activeSelf());
    EXPECT_EQ(s.highlighter->transform().position(), s.weaponButtonsScrollview[0]->transform().position());
}

TEST_F(InventoryManagerTest, OpeningBeforeTheMainMenuStartsAtZeroGoldAndLeavesTheHighlighterHidden) {
    InventoryManager& s = Open();
    // With no primary slot stored the highlighter has no button to go to. One second is well past
    // its half-second delay, so it is hidden for good and not just waiting.
    engine.RunFor(1.0);
    EXPECT_TRUE(engine::Prefs().HasKey(Keys::TotalGold));
    EXPECT_EQ(s.TotalGold->text, "0");
    EXPECT_FALSE(s.highlighter->activeSelf());
}

TEST_F(InventoryManagerTest, ReopeningKeepsLocksAndGrenadesAndRewritesTheSecondarySlot) {
    MainMenuFirstStart();
    Open();
    // These values differ from what a first opening writes (lock 0, one grenade, element 0
    // selected), so a second round of first-time setup would be noticed. The secondary slot is the
    // exception: it goes back to -1 on reopening.
    SetInt(Keys::PlayerLock(1), 1);
    SetInt(Keys::TotalGrenades, 5);
    SetInt(Keys::SecondaryWeaponIndex, 3);
    SetInt(Keys::SelectedPlayer, 1);
    engine::Object::Destroy(&screen->gameObject());
    Open();
    EXPECT_EQ(Int(Keys::PlayerLock(1)), 1);
    EXPECT_EQ(Int(Keys::TotalGrenades), 5);
    EXPECT_EQ(Int(Keys::SelectedPlayer), 1);
    EXPECT_EQ(Int(Keys::SecondaryWeaponIndex), -1);
}

TEST_F(InventoryManagerTest, OpeningSelectsTheMainMenusWeaponButIgnoresOneOutsideTheListOrTheStore) {
    MainMenuFirstStart();
    // One usable number, then one just past the end (17, where the last element is 16), one below
    // the start, and the two elements outside the store. The last four fall back to the rifle.
    for (const int gunNumber : {2, kElements, -1, kMountedGun, kHandBack}) {
        Constants.inventoryGunNum = gunNumber;
        InventoryManager& s = Open();
        const int expected = gunNumber == 2 ? 2 : 0;
        EXPECT_EQ(s.Index, expected) << gunNumber;
        for (int e = 0; e < kElements; ++e) EXPECT_EQ(Displayed(e), e == expected) << gunNumber << " " << e;
        // The old screen is destroyed and a frame is run, so the next round starts without it.
        engine::Object::Destroy(&s.gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(InventoryManagerTest, ShowingAnElementFillsItsTextsAndItsOwnedOrLockedState) {
    MainMenuFirstStart();
    InventoryManager& s = Open();
    s.ShowGun(1);
    EXPECT_EQ(s._NameText->text, "SMG");
    EXPECT_EQ(s._WeaponType->text, "SMG type");
    EXPECT_EQ(s._ClipSize->text, "30 / 120");
    // A whole price is shown without decimals, while the sniper's 98.5 below keeps its fraction.
    EXPECT_EQ(s._PriceTextGold->text, "1000");
    EXPECT_EQ(s._PriceTextGems->text, "50") << "the gems button's price";
    EXPECT_TRUE(s.isBuy);
    EXPECT_TRUE(Shown(s.btnBuyGold));
    EXPECT_FALSE(Shown(s.btnSelect));
    EXPECT_FALSE(Shown(s.btnEquip));
    EXPECT_TRUE(s.LockText->activeSelf());
    EXPECT_FALSE(s.PrimaryButton->interactable);
    EXPECT_FALSE(s.SecondaryButton->interactable);
    // The buttons were built with the sprite "pressed", so these names can only have come from the
    // two default images.
    EXPECT_EQ(Sprite(s.PrimaryButton), "primary-default");
    EXPECT_EQ(Sprite(s.SecondaryButton), "secondary-default");
    EXPECT_FALSE(Displayed(0));
    EXPECT_TRUE(Displayed(1));

    s.ShowGun(3);
    EXPECT_EQ(s._PriceTextGold->text, "98.5");
    s.ShowGun(2);  // sold for gems only
    EXPECT_TRUE(s.isBuy);
    // The gold button is hidden although the weapon is still locked and for sale, since it can't
    // be bought with gold.
    EXPECT_FALSE(Shown(s.btnBuyGold));
    EXPECT_TRUE(s.LockText->activeSelf());

    s.ShowGun(0);
    EXPECT_FALSE(s.isBuy);
    // An owned weapon has no price to show, so the texts left by the shotgun have to be emptied.
    EXPECT_EQ(s._PriceTextGold->text, "");
    EXPECT_EQ(s._PriceTextGems->text, "");
    EXPECT_FALSE(Shown(s.btnBuyGold));
    EXPECT_TRUE(Shown(s.btnSelect));
    EXPECT_TRUE(Shown(s.btnEquip));
    EXPECT_FALSE(s.LockText->activeSelf());
    EXPECT_TRUE(s.PrimaryButton->interactable);
    EXPECT_TRUE(s.SecondaryButton->interactable);
    EXPECT_TRUE(Displayed(0));
    EXPECT_FALSE(Displayed(2));
}

// A round of the list each way visits every store weapon once, passing over the level's two
// weapons and wrapping at both ends; their display objects never show.
TEST_F(InventoryManagerTest, PagingPassesOverTheLevelsWeaponsAndWrapsAtBothEnds) {
    MainMenuFirstStart();
    InventoryManager& s = Open();
    // Fifteen stops, 4 and 13 missing. The round ends at 0, which is where the backward round
    // starts.
    const std::vector<int> forward{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 0};
    const std::vector<int> backward{16, 15, 14, 12, 11, 10, 9, 8, 7, 6, 5, 3, 2, 1, 0};
    for (const auto& [page, expected] :
         {std::pair{&InventoryManager::Next, forward}, std::pair{&InventoryManager::Previous, backward}}) {
        std::vector<int> seen;
        for (std::size_t step = 0; step < expected.size(); ++step) {
            (s.*page)();
            seen.push_back(s.Index);
            EXPECT_FALSE(Displayed(kMountedGun) || Displayed(kHandBack)) << s.Index;
        }
        EXPECT_EQ(seen, expected);
    }
    // The last step back went from 1 to 0, so the element just left is 1.
    EXPECT_EQ(s.OldIndex, 1);
    for (int e = 0; e < kElements; ++e) EXPECT_EQ(Displayed(e), e == 0) << e;
}

// Nothing acts on one of the level's weapons, even with the selection forced onto it while an
// owned weapon's buttons are up: no purchase or selection, no equip, no marks, no highlighter.
TEST_F(InventoryManagerTest, TheLevelsWeaponsAreNeitherSoldNorEquippedNorMarkedNorHighlighted) {
    MainMenuFirstStart();
    SetInt(Keys::TotalGems, 500);
    SetInt(Keys::PrimaryWeaponIndex, WeaponSlots::kMountedGun);  // a profile holding it
    InventoryManager& s = Open();
    engine.RunFor(1.0);
    EXPECT_FALSE(s.highlighter->activeSelf());
    for (const int fixed : {kMountedGun, kHandBack}) {
        // The rifle is owned, so its select and equip buttons are up. Showing a fixed weapon after
        // it must be ignored, which leaves the index at 0.
        s.ShowGun(0);
        s.ShowGun(fixed);
        EXPECT_EQ(s.Index, 0) << fixed;
        // ShowGun refuses these elements, so the index is written directly to check that each
        // action has its own guard.
        s.Index = fixed;
        TakeSounds();
        s.Buy();
        s.BuyWithGem();
        s.EquipWeapon();
        s.SetPrimaryWeapon();
        EXPECT_TRUE(TakeSounds().empty()) << fixed;
        EXPECT_EQ(Int(Keys::TotalGold), 1000) << fixed;
        EXPECT_EQ(Int(Keys::TotalGems), 500) << fixed;
        EXPECT_EQ(Int(Keys::PlayerLock(fixed)), 0) << fixed;
        EXPECT_EQ(Int(Keys::SelectedPlayer), 0) << fixed;
        // Still the value stored at the start of the test, so equipping has written nothing.
        EXPECT_EQ(Int(Keys::PrimaryWeaponIndex), WeaponSlots::kMountedGun) << fixed;
        EXPECT_EQ(Int(Keys::PrimaryWeapon(fixed)), 0) << fixed;
        EXPECT_EQ(Int(Keys::PrimaryWeapon(0)), 1) << fixed;
        EXPECT_EQ(Int(Keys::Chlng_gunbuy), 0) << fixed;
    }
    // A highlighter move started by one of the calls above would have happened within this second.
    engine.RunFor(1.0);
    EXPECT_FALSE(s.highlighter->activeSelf());
}

// One purchase attempt. The flag withGems picks the currency that both balances are in. The label
// is kept apart from the stored balance because the two can differ: gold is shown with its
// fraction but stored as a whole number.
struct PurchaseCase {
    const char* name;
    int element;
    bool withGems;
    int balance;
    bool bought;
    int balanceAfter;
    const char* balanceLabel;
};

class InventoryPurchaseTest : public InventoryManagerTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(InventoryPurchaseTest, BuysWhenTheBalanceCoversThePriceAndOtherwiseRefuses) {
    const PurchaseCase& c = GetParam();
    MainMenuFirstStart();
    const std::string_view balanceKey = c.withGems ? Keys::TotalGems : Keys::TotalGold;
    SetInt(balanceKey, c.balance);
    InventoryManager& s = Open();
    s.ShowGun(c.element);
    // Opening and showing the weapon have made sounds of their own, which must not count as the
    // purchase's.
    TakeSounds();
    c.withGems ? s.BuyWithGem() : s.Buy();

    EXPECT_EQ(Int(balanceKey), c.balanceAfter);
    EXPECT_EQ(Int(Keys::PlayerLock(c.element)), c.bought ? 1 : 0);
    EXPECT_EQ(s.isBuy, !c.bought);
    // The first purchase already completes challenge 6, the first step of the ladder tested
    // further down.
    EXPECT_EQ(Int(Keys::Chlng(6)), c.bought ? 1 : 0);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{c.bought ? "buybtn" : "deniedbtn"});
    EXPECT_EQ(Message(), c.bought ? "Purchased!" : "Not Enough Coins!");
    EXPECT_EQ((c.withGems ? s.TotalGems : s.TotalGold)->text, c.balanceLabel);
    // A gold purchase is logged with the weapon's name, a gem purchase is not logged.
    const bool logged = c.bought && !c.withGems;
    EXPECT_EQ(Events(), logged ? std::vector<std::string>{"GunPurchased " + s.StoreElements[c.element]._Name}
                               : std::vector<std::string>{});
    // Just over the three seconds that a message stays up.
    engine.RunFor(3.05);
    EXPECT_EQ(Message(), "");
}

// The cases sit on the edges. A balance equal to the price is enough, one less is refused. Gold
// 100 less 98.5 leaves 1.5, which is shown as "1.5" and stored as 2. The shotgun's gem price is 0,
// so a player with no gems can still take it.
INSTANTIATE_TEST_SUITE_P(Prices, InventoryPurchaseTest,
                         ::testing::Values(PurchaseCase{"GoldExactlyThePrice", 1, false, 1000, true, 0, "0"},
                                           PurchaseCase{"GoldOneShort", 1, false, 999, false, 999, "999"},
                                           PurchaseCase{"GoldLeftOverRoundsToNearest", 3, false, 100, true, 2, "1.5"},
                                           PurchaseCase{"GemsExactlyThePrice", 1, true, 50, true, 0, "0"},
                                           PurchaseCase{"GemsShort", 3, true, 9, false, 9, "9"},
                                           PurchaseCase{"FreeForGemsWithNone", 2, true, 0, true, 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed after the payment and before the weapon's lock, a player would lose the gold and not own
// the weapon: both, with the purchase count and the challenge it completes, are saved as one.
TEST_F(InventoryManagerTest, APurchaseSavesThePaymentTheWeaponAndItsCountTogether) {
    // Replaces the store made in SetUp, so it has to be installed before the first key is written.
    const test::CommitRecordingStore& store = test::CommitRecordingStore::Install();
    MainMenuFirstStart();
    InventoryManager& s = Open();
    s.ShowGun(1);
    s.Buy();
    ASSERT_EQ(Int(Keys::PlayerLock(1)), 1);
    // The whole set is compared, so the check fails if one of the four keys is saved apart from
    // the payment or if another key is saved with it.
    EXPECT_EQ(store.KeysSavedWith(Keys::TotalGold),
              (std::set<std::string>{std::string(Keys::TotalGold), Keys::PlayerLock(1), std::string(Keys::Chlng_gunbuy),
                                     Keys::Chlng(6)}));
}

TEST_F(InventoryManagerTest, AGemsOnlyWeaponIsNotSoldForGold) {
    MainMenuFirstStart();
    // More than the shotgun's listed 1500 gold, so it can't be the balance that stops the sale.
    // There is no denied sound and no message either, unlike a purchase refused for lack of money.
    SetInt(Keys::TotalGold, 5000);
    InventoryManager& s = Open();
    s.ShowGun(2);
    TakeSounds();
    s.Buy();
    EXPECT_EQ(Int(Keys::TotalGold), 5000);
    EXPECT_EQ(Int(Keys::PlayerLock(2)), 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Message(), "");
}

TEST_F(InventoryManagerTest, BuyingAnOwnedWeaponSelectsItAndChargesNothing) {
    MainMenuFirstStart();
    OwnedSinceAnEarlierOpening(3);
    InventoryManager& s = Open();
    s.ShowGun(3);
    TakeSounds();
    s.Buy();
    EXPECT_EQ(Int(Keys::SelectedPlayer), 3);
    // Put back to 0 so that the gem button has to select the weapon by itself. The 1000 gold would
    // cover the price of 98.5, so an unchanged balance shows that nothing was charged.
    SetInt(Keys::SelectedPlayer, 0);
    s.BuyWithGem();
    EXPECT_EQ(Int(Keys::SelectedPlayer), 3);
    EXPECT_EQ(Int(Keys::TotalGold), 1000);
    EXPECT_EQ(Int(Keys::Chlng_gunbuy), 0);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(InventoryManagerTest, GoldPaidInWhileTheScreenIsOpenIsKeptThroughAPurchaseAndAVideoReward) {
    SetInt(Keys::TotalGold, 900);
    InventoryManager& s = Open();
    // The screen opened with 900, which is too little for the SMG. The purchase succeeds only if
    // it reads the stored gold again: 1000 - 1000 = 0.
    SetInt(Keys::TotalGold, 1000);  // a rewarded-ad button paid 100 meanwhile
    s.ShowGun(1);
    s.Buy();
    EXPECT_EQ(Int(Keys::PlayerLock(1)), 1);
    EXPECT_EQ(Int(Keys::TotalGold), 0);

    // Written behind the screen's back once more. The reward must add to the stored 40 and give
    // 140; adding to the 0 left by the purchase would give 100.
    SetInt(Keys::TotalGold, 40);
    s.RewardForWatchVideo();
    EXPECT_EQ(Int(Keys::TotalGold), 140);
    EXPECT_EQ(s.TotalGold->text, "140");
    EXPECT_FLOAT_EQ(s._TotalGold, 140.0f);
}

TEST_F(InventoryManagerTest, PurchaseLadderCompletesItsChallengesAfterOneThenFiveThenEightPurchases) {
    MainMenuFirstStart();
    InventoryManager& s = Open();
    created.clear();
    std::vector<int> popupsAfter;
    for (int purchase = 1; purchase <= 14; ++purchase) {
        // The shotgun costs no gems, so locking it again allows any number of purchases of the
        // same weapon.
        SetInt(Keys::PlayerLock(2), 0);
        s.ShowGun(2);
        s.BuyWithGem();
        ASSERT_EQ(Int(Keys::PlayerLock(2)), 1);
        if (!created.empty()) popupsAfter.push_back(purchase);
        for (const std::string& path : created) EXPECT_EQ(path, "Menus/ChallangeCompleted");
        created.clear();
    }
    // Popups come at purchase 1, at 1 + 5 = 6 and at 6 + 8 = 14, because each step needs its own
    // number of purchases after the one before. The counter is back at 0 once the last step is
    // done.
    EXPECT_EQ(popupsAfter, (std::vector<int>{1, 6, 14}));
    EXPECT_EQ(Int(Keys::Chlng(6)), 1);
    EXPECT_EQ(Int(Keys::Chlng(13)), 1);
    EXPECT_EQ(Int(Keys::Chlng(21)), 1);
    EXPECT_EQ(Int(Keys::Chlng_gunbuy), 0);
}

TEST_F(InventoryManagerTest, EquippingStoresTheWeaponSlotAndMovesTheHighlighter) {
    MainMenuFirstStart();
    OwnedSinceAnEarlierOpening(3);
    InventoryManager& s = Open();
    // Lets the highlighter finish its first move to the rifle, so the position checked below is a
    // settled one.
    engine.RunFor(1.0);
    s.ShowGun(3);
    TakeSounds();
    s.EquipWeapon();
    // Element 3 is stored as weapon slot 5, not as 3.
    EXPECT_EQ(Int(Keys::PrimaryWeaponIndex), 5);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"equip"});
    // Equipping stores the slot at once, but the highlighter follows about half a second later.
    EXPECT_EQ(s.highlighter->transform().position(), s.weaponButtonsScrollview[0]->transform().position());
    engine.RunFor(0.55);
    EXPECT_EQ(s.highlighter->transform().position(), s.weaponButtonsScrollview[3]->transform().position());

    s.ShowGun(1);  // locked
    TakeSounds();
    s.EquipWeapon();
    EXPECT_EQ(Int(Keys::PrimaryWeaponIndex), 5);
    EXPECT_TRUE(TakeSounds().empty());
}

// A stored weapon slot that is no store element, however far off, leaves the highlighter hidden.
TEST_F(InventoryManagerTest, AStoredSlotOutsideTheListLeavesTheHighlighterHidden) {
    MainMenuFirstStart();
    // The two int limits are included because turning a slot into a place in the list (slot 5 to
    // element 3) is arithmetic that can overflow at the ends of the range.
    for (const int slot : {std::numeric_limits<int>::min(), -1, WeaponSlots::kSideWeapon, WeaponSlots::kKnife,
                           std::numeric_limits<int>::max()}) {
        SetInt(Keys::PrimaryWeaponIndex, slot);
        InventoryManager& s = Open();
        engine.RunFor(1.0);
        EXPECT_FALSE(s.highlighter->activeSelf()) << slot;
        engine::Object::Destroy(&s.gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(InventoryManagerTest, APurchaseAttemptCancelsThePendingHighlighterMoveAndTheEarlierMessage) {
    MainMenuFirstStart();
    OwnedSinceAnEarlierOpening(3);
    InventoryManager& s = Open();
    engine.RunFor(1.0);
    s.ShowGun(3);
    // Starts a highlighter move due in about half a second. The refused purchase below comes
    // before that and cancels it.
    s.EquipWeapon();
    s.ShowGun(1);
    SetInt(Keys::TotalGold, 10);
    s.Buy();  // refused
    engine.RunFor(2.0);
    SetInt(Keys::TotalGold, 1000);
    s.Buy();
    EXPECT_EQ(Message(), "Purchased!");
    // Two seconds have passed since equipping element 3, yet the highlighter is still at the
    // rifle.
    EXPECT_EQ(s.highlighter->transform().position(), s.weaponButtonsScrollview[0]->transform().position());
    // This is 3.5 s after the refusal, whose three seconds would have hidden the panel at 3.0.
    // After the next 1.6 s the purchase message is 3.1 s old and has run out by itself.
    engine.RunFor(1.5);  // the refusal would have run out here
    EXPECT_EQ(Message(), "Purchased!");
    engine.RunFor(1.6);
    EXPECT_EQ(Message(), "");
}

// Setting a mark clears the one before it. The primary mark moves from the rifle, marked on
// opening, to element 1, and the secondary mark moves from 1 to 3.
TEST_F(InventoryManagerTest, PrimaryAndSecondaryMarksAreOneHot) {
    MainMenuFirstStart();
    OwnedSinceAnEarlierOpening(1);
    InventoryManager& s = Open();
    s.ShowGun(1);
    s.SetSecondaryWeapon();
    s.SetPrimaryWeapon();
    s.ShowGun(3);
    s.SetSecondaryWeapon();  // the buttons are off for a locked weapon, but the marks are not read
    for (int e = 0; e < kElements; ++e) {
        EXPECT_EQ(Int(Keys::PrimaryWeapon(e)), e == 1 ? 1 : 0) << e;
        EXPECT_EQ(Int(Keys::SecondaryWeapon(e)), e == 3 ? 1 : 0) << e;
    }
    EXPECT_EQ(Sprite(s.PrimaryButton), "primary-default");
}

TEST_F(InventoryManagerTest, RewardActionsAddAGrenadeAMedkitOrAHundredGold) {
    MainMenuFirstStart();
    SetInt(Keys::TotalMedkits, 2);
    InventoryManager& s = Open();
    EXPECT_EQ(s.totalMedikitsText->text, "2");
    s.GiveOneGrenade();
    s.GiveOneGrenade();
    s.GiveOneMedikit();
    s.RewardForWatchVideo();
    // The first opening sets one grenade and two more are given: 1 + 2 = 3. Medkits keep the 2
    // stored earlier and gain one, and gold goes from 1000 to 1100.
    EXPECT_EQ(Int(Keys::TotalGrenades), 3);
    EXPECT_EQ(s.totalGranadesText->text, "3");
    EXPECT_EQ(Int(Keys::TotalMedkits), 3);
    EXPECT_EQ(s.totalMedikitsText->text, "3");
    EXPECT_EQ(Int(Keys::TotalGold), 1100);

    // This only shows the message. The gold is still 1100 in the check below.
    s.AddCashWatchVideo();
    EXPECT_EQ(Message(), "Watch to Get Cash");
    // Writing the key doesn't change the screen's text; UpdateCashStatus reads the balances again.
    SetInt(Keys::TotalGems, 7);
    InventoryManager::Instance->UpdateCashStatus();
    EXPECT_EQ(s.TotalGold->text, "1100");
    EXPECT_EQ(s.TotalGems->text, "7");
}

TEST_F(InventoryManagerTest, StatBarsFillOverHalfASecondAndStartAgainOnEachElement) {
    MainMenuFirstStart();
    InventoryManager& s = Open();
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(s.accuracyBar->value(), 0.8f);
    EXPECT_FLOAT_EQ(s.damageBar->value(), 0.4f);
    EXPECT_FLOAT_EQ(s.clipSizeBar->value(), 0.2f);
    EXPECT_FLOAT_EQ(s.reloadTimeBar->value(), 0.1f);

    s.ShowGun(3);
    // Half of the half second has passed, so each bar is at half its target: 0.5 for an accuracy
    // of 1.0. Had the bar gone on from the rifle's 0.8, it would be at 0.9.
    engine.RunFor(0.25);
    EXPECT_NEAR(s.accuracyBar->value(), 0.5f, 1e-4);
    EXPECT_NEAR(s.damageBar->value(), 0.25f, 1e-4);
    // Runs past the end of the fill, where the bars stay at their exact targets.
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(s.accuracyBar->value(), 1.0f);
    EXPECT_FLOAT_EQ(s.reloadTimeBar->value(), 0.125f);
}

TEST_F(InventoryManagerTest, PressingTheViewHidesTheInterfaceAndBringsTheCameraToTheWeapon) {
    MainMenuFirstStart();
    InventoryManager& s = Open();
    s.PointerDown();
    engine.Step(kFrame);
    EXPECT_FALSE(s.uI->activeSelf());
    EXPECT_NEAR(s.cam->transform().position().z, 8.0f * 0.2f, 1e-4);  // a fifth of the way per 0.05 s
    engine.RunFor(3.0);
    EXPECT_NEAR(s.cam->transform().position().z, 8.0f, 1e-3);
    s.PointerUP();
    engine.Step(kFrame);
    EXPECT_TRUE(s.uI->activeSelf());
    // On release the first frame takes the camera a fifth of the way back: 8 - 1.6 = 6.4.
    EXPECT_NEAR(s.cam->transform().position().z, 8.0f * 0.8f, 1e-3);
}

TEST_F(InventoryManagerTest, LeavingOpensTheStoreTheModeMenuOrTheMainMenu) {
    MainMenuFirstStart();
    InventoryManager& s = Open();
    TakeSounds();
    // Opening the store leaves the inventory in place, so the same screen is used again below.
    s.Store(2);
    EXPECT_EQ(Constants.storePanelNumber, 2);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"selectbtn"});
    EXPECT_EQ(created, std::vector<std::string>{"Menus/StoreMenu"});

    s.BackToMenu();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"backbtn"});
    engine.Step(kFrame);
    s.BackToMenu();  // pressed twice: one main menu
    // The screen is still there 0.25 s after the first press and gone at 0.35 s, so it closes
    // after a short delay in which a second press can arrive.
    engine.RunFor(0.2);
    EXPECT_TRUE(InventoryManager::Instance);
    engine.RunFor(0.1);
    EXPECT_FALSE(InventoryManager::Instance);
    EXPECT_EQ(created, (std::vector<std::string>{"Menus/StoreMenu", "Menus/MainMenu"}));

    created.clear();
    InventoryManager& again = Open();
    again.Play();
    engine.Step(kFrame);
    // Play has no such delay: one frame later the inventory is gone.
    EXPECT_FALSE(InventoryManager::Instance);
    EXPECT_EQ(created, std::vector<std::string>{"Menus/ModeSelectionMenu"});
}

}  // namespace
