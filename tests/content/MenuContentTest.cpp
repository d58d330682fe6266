// The menu screens as the game builds them: the main menu scene first in the build, every screen
// clean, and each screen's component with every element it names.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "content/ChallengeList.h"
#include "content/MenuFixture.h"
#include "content/WeaponList.h"
#include "device/AudioManager.h"
#include "menus/ChallengeListener.h"
#include "menus/InventoryManager.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/Modes.h"
#include "menus/RewardedAdsButton.h"
#include "menus/StoreMenuListner.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenServices.h"

namespace {

using engine::GameObject;
using Elements = std::initializer_list<const engine::Object*>;

// Opens the menu screens on prepared profiles and checks that their components are wired to the
// elements they use and show the right state. Tests write stored values first and open the screen
// afterwards, because the screen takes its state from them while opening. They then read the
// component's own references, which also reach hidden objects, and compare names, labels and
// active flags with the weapon and challenge lists. Where a screen animates or rearranges itself,
// engine time is run before the result is read.
class MenuContentTest : public test::MenuFixture {};

TEST_F(MenuContentTest, TheMainMenuSceneComesFirstAndEveryScreenBuildsClean) {
    // Index 0 is the scene a build starts with, so the main menu must hold it. The other indices
    // pin the order of the scenes that follow.
    EXPECT_EQ(engine::SceneManager::GetBuildIndex("MainMenu"), 0);
    EXPECT_EQ(engine::SceneManager::GetBuildIndex("DreamLand"), 1);
    EXPECT_EQ(engine::SceneManager::GetBuildIndex("MetalEnvo"), 5);
    EXPECT_EQ(engine::SceneManager::GetBuildIndex("Loading"), 6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_NE(AudioManager::Instance.Get(), nullptr);
    EXPECT_NE(Kro_AdsManager::_instance.Get(), nullptr);
    ASSERT_NE(MainMenuListener::Instance.Get(), nullptr);
    EXPECT_TRUE(MainMenuListener::Instance->gameObject().CompareTag("MainMenu"));

    // The screens are created side by side and none is closed, so the tag searches below find them
    // together and an error from any of them lands in the same log.
    for (const char* path :
         {"Menus/ModeSelectionMenu", "Menus/LevelSelection", "Menus/LevelSelectionMenu", "Menus/Inventory",
          "Menus/StoreMenu", "Menus/ChallengePanel", "Menus/SettingsMenu", "Menus/PrivacyPolicy"}) {
        EXPECT_NE(engine::Resources::Instantiate(path), nullptr) << path;
    }
    for (const char* tag : {"MainMenu", "ModeMenu", "InventoryMenu", "StoreMenu"}) {
        EXPECT_NE(GameObject::FindWithTag(tag), nullptr) << tag;
    }
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("ModeMenu").size(), 3u);  // the mode menu and both level selections
    // Gives the new screens time to run their frames, so that errors raised after construction are
    // in the log before it is read.
    engine.RunFor(1.5);
    for (const std::string& line : log.Lines()) EXPECT_FALSE(line.starts_with("error")) << line;
}

TEST_F(MenuContentTest, TheMainMenuHasEveryElementAndShowsAFreshProfile) {
    const MainMenuListener& menu = *MainMenuListener::Instance;
    // A null entry means that the screen was built without connecting that reference. EXPECT lets
    // the loop go on, so one run reports each missing element.
    for (const engine::Object* element :
         Elements{menu.totalGold.Get(), menu.totalGems.Get(), menu.nameDialoguePanel.Get(), menu.progressFillbar.Get(),
                  menu.progressText.Get(), menu.can.Get(), menu.nameDisplayText.Get()}) {
        EXPECT_NE(element, nullptr);
    }
    EXPECT_EQ(menu.totalGold->text, "1000");
    EXPECT_EQ(menu.nameDisplayText->text, "Enter your name");
    EXPECT_EQ(menu.progressText->text, "0.0%");
    EXPECT_EQ(menu.can->planeDistance, MainMenuListener::kPlaneDistance);
    // Messages are written into the text found through the panel's children, so a panel without
    // one could show nothing.
    EXPECT_NE(ScreenServices::FirstChildText(menu.nameDialoguePanel), nullptr);
}

// Both templates of level selection, on a profile with six levels of mode 1 unlocked: every mode
// has its 24 buttons with both looks and their overlays, and the covers of mode 2 are off.
TEST_F(MenuContentTest, LevelSelectionHasEveryModesButtonsLooksOverlaysAndCovers) {
    engine::Prefs().SetInt(Keys::CurrentLevelM(1), 1);
    // The loop also writes mode 1, so the line that raises it to six has to come after.
    for (int mode = 1; mode <= Modes::kModeCount; ++mode) engine::Prefs().SetInt(Keys::UnlockedLevelsM(mode), 1);
    engine::Prefs().SetInt(Keys::UnlockedLevelsM(1), 6);
    for (const char* path : {"Menus/LevelSelection", "Menus/LevelSelectionMenu"}) {
        SCOPED_TRACE(path);
        GameObject& root = Open(path);
        EXPECT_TRUE(root.CompareTag("ModeMenu"));
        const LevelSelectionListener& selection = *root.GetComponent<LevelSelectionListener>();
        EXPECT_NE(selection.totalGold.Get(), nullptr);
        ASSERT_NE(selection.loadingPanel.Get(), nullptr);
        EXPECT_FALSE(selection.loadingPanel->activeSelf());
        const Modes& modes = selection.levelButtons;
        for (int mode = 1; mode <= Modes::kModeCount; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            // Mode 1 has levels 1 to 6 open and 7 to 24 locked; each other mode has just level 1
            // open.
            const int unlocked = mode == 1 ? 6 : 1;
            ASSERT_EQ(modes.LevelButtons(mode).size(), 24u);
            ASSERT_EQ(modes.LockOverlays(mode).size(), 24u);
            EXPECT_EQ(modes.ProgressTexts(mode).size(), 1u);
            EXPECT_EQ(modes.ProgressBars(mode).size(), 1u);
            // These covers lie over the mode after this one, so the last mode has none.
            EXPECT_EQ(modes.NextModeCovers(mode).size(), mode < Modes::kModeCount ? 2u : 0u);
            for (int level = 1; level <= 24; ++level) {
                // Levels count from 1 and the lists from 0, so level 24 is entry 23.
                const engine::Button* button = modes.LevelButtons(mode)[static_cast<std::size_t>(level - 1)].Get();
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->gameObject().name(), "BtnLevel" + std::to_string(level));
                // The parent's name shows that the button came from this mode's own tab; its own
                // name is the same in each mode.
                EXPECT_EQ(button->transform().parent()->gameObject().name(), "Mode" + std::to_string(mode));
                const bool open = level <= unlocked;
                EXPECT_EQ(button->interactable, open) << level;
                // The order of the children is part of the contract: child 0 is the look of an
                // open level and child 1 that of a locked one. Exactly one of them is on.
                EXPECT_EQ(button->transform().GetChild(0)->gameObject().activeSelf(), open) << level;
                EXPECT_EQ(button->transform().GetChild(1)->gameObject().activeSelf(), !open) << level;
                EXPECT_EQ(modes.LockOverlays(mode)[static_cast<std::size_t>(level - 1)]->activeSelf(), !open) << level;
            }
            // Mode 1 has five levels cleared, so the covers over mode 2 are off. Modes 2 to 4 have
            // none cleared, so the covers over modes 3 to 5 stay on; for mode 5 the loop has
            // nothing to visit.
            for (const auto& cover : modes.NextModeCovers(mode)) EXPECT_EQ(cover->activeSelf(), mode != 1);
        }
        EXPECT_EQ(modes.ProgressTexts(1)[0]->text, "22%");
        engine::Object::Destroy(&root);
        // A frame has to pass for the destroyed screen to go before the second template opens with
        // the same tag and the same object names.
        engine.Step(engine.frameSeconds());
    }
}

// On a fresh profile mode 2 is covered: its tab button chooses nothing and its tab stays hidden,
// so none of its levels can be pressed.
TEST_F(MenuContentTest, AClosedModesTabStaysClosed) {
    GameObject& root = Open("Menus/LevelSelection");
    // The press itself is accepted even though the mode is closed; what must not happen is the
    // choice that would follow it.
    ASSERT_TRUE(ButtonAt(root, "BtnSelectMode2")->Click());
    engine.Step(engine.frameSeconds());
    EXPECT_NE(Constants.selectedMode, 2);
    EXPECT_NE(Named(root, "Mode1"), nullptr);
    EXPECT_EQ(Named(root, "Mode2"), nullptr);
    // Taken from the listener's list, because the search by name does not find anything in a
    // hidden tab.
    const engine::Button* level = root.GetComponent<LevelSelectionListener>()->levelButtons.LevelButtons(2)[0].Get();
    // The flag alone is not enough here: in the test above, level 1 of a covered mode has
    // interactable set. This call asks whether the button can really be pressed.
    EXPECT_FALSE(level->IsInteractable());
}

// The buttons the screen shows, hides and locks are the ones their names say: the owned first
// weapon offers select, equip and the marks; paging on to a locked one offers the gold purchase.
TEST_F(MenuContentTest, TheInventoryDrivesEachButtonByItsName) {
    GameObject& root = Open("Menus/Inventory");
    engine.RunFor(0.1);
    // Found shown or hidden: the buttons sit directly under the "UI" group.
    const auto button = [&](const char* name) {
        // Searching by path from the root also finds switched-off buttons, which is needed to tell
        // a hidden button from a missing one.
        engine::Transform* found = root.transform().Find("UI/" + std::string(name));
        return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    const auto shown = [&](const char* name) { return button(name) && button(name)->gameObject().activeSelf(); };
    const auto markable = [&](const char* name) { return button(name) && button(name)->interactable; };
    // The expectations for the gold button rest on this entry, so a change in the list is reported
    // here first. Note the sense of the flag: it is false for a weapon sold for gold.
    ASSERT_EQ(WeaponList::Elements()[1].isGold, false) << "the second weapon is sold for gold";
    // The first pass sees element 0, which is owned; the press at its end pages to element 1,
    // which is locked, for the second pass. The last press moves on once more and nothing is
    // checked after it.
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "locked");
        EXPECT_EQ(shown("BtnBuyGold"), !owned);
        EXPECT_EQ(shown("BtnSelect"), owned);
        EXPECT_EQ(shown("BtnEquip"), owned);
        EXPECT_EQ(markable("BtnPrimary"), owned);
        EXPECT_EQ(markable("BtnSecondary"), owned);
        // Expected in both passes: unlike the gold button, this one stays visible for an owned
        // weapon.
        EXPECT_TRUE(shown("BtnBuyGems"));
        ASSERT_TRUE(button("BtnNext")->Click());
        engine.RunFor(0.1);
    }
}

TEST_F(MenuContentTest, TheInventoryHasEveryElementAndItsViewTakesPresses) {
    GameObject& root = Open("Menus/Inventory");
    EXPECT_TRUE(root.CompareTag("InventoryMenu"));
    InventoryManager& inventory = *root.GetComponent<InventoryManager>();
    for (const engine::Object* element : Elements{inventory.TotalGold.Get(),
                                                  inventory.TotalGems.Get(),
                                                  inventory._NameText.Get(),
                                                  inventory._WeaponType.Get(),
                                                  inventory._ClipSize.Get(),
                                                  inventory._PriceTextGold.Get(),
                                                  inventory._PriceTextGems.Get(),
                                                  inventory.btnBuyGold.Get(),
                                                  inventory.btnEquip.Get(),
                                                  inventory.btnUnEquip.Get(),
                                                  inventory.btnSelect.Get(),
                                                  inventory.LockText.Get(),
                                                  inventory._DialoguePanel.Get(),
                                                  inventory.scrollView.Get(),
                                                  inventory.totalGranadesText.Get(),
                                                  inventory.totalMedikitsText.Get(),
                                                  inventory.PrimaryButton.Get(),
                                                  inventory.SecondaryButton.Get(),
                                                  inventory.primaryDefaultSprite.Get(),
                                                  inventory.secondaryDefaultSprite.Get(),
                                                  inventory.accuracyBar.Get(),
                                                  inventory.damageBar.Get(),
                                                  inventory.clipSizeBar.Get(),
                                                  inventory.reloadTimeBar.Get(),
                                                  inventory.uI.Get(),
                                                  inventory.cam.Get(),
                                                  inventory.camStartPosition.Get(),
                                                  inventory.camEndPosition.Get(),
                                                  inventory.highlighter.Get()}) {
        EXPECT_NE(element, nullptr);
    }
    const auto list = WeaponList::Elements();
    // The weapon list, the store elements and the list buttons share one index, so equal sizes
    // have to hold before the loop compares them entry by entry.
    ASSERT_EQ(inventory.StoreElements.size(), list.size());
    ASSERT_EQ(inventory.weaponButtonsScrollview.size(), list.size());
    for (std::size_t e = 0; e < list.size(); ++e) {
        SCOPED_TRACE(list[e]._Name);
        EXPECT_EQ(inventory.StoreElements[e]._Name, list[e]._Name);
        // A store weapon has its display object and list button; the level's own slots have neither.
        EXPECT_EQ(inventory.StoreElements[e]._Element.Get() != nullptr, list[e].inStore);
        EXPECT_EQ(inventory.weaponButtonsScrollview[e].Get() != nullptr, list[e].inStore);
    }
    EXPECT_TRUE(inventory.StoreElements[0]._Element->activeSelf());
    EXPECT_EQ(inventory._NameText->text, list[0]._Name);
    // The highlighter and the bars are not read at once; they get a second to settle after
    // opening.
    engine.RunFor(1.0);
    EXPECT_TRUE(inventory.highlighter->activeSelf());
    EXPECT_GT(inventory.damageBar->value(), 0.0f);

    auto* view = Named(root, "View")->GetComponent<engine::PointerEvents>();
    ASSERT_TRUE(view->Down());
    engine.Step(engine.frameSeconds());
    // Holding the view hides the interface and letting go brings it back, so both halves of the
    // press are sent, each followed by a frame.
    EXPECT_FALSE(inventory.uI->activeSelf());
    ASSERT_TRUE(view->Up());
    engine.Step(engine.frameSeconds());
    EXPECT_TRUE(inventory.uI->activeSelf());
}

TEST_F(MenuContentTest, TheStoreOpensOnItsPanelWithAMessagePanelForEveryVideo) {
    // Has to be set before the store opens, since it picks the panel shown first. Panels count
    // from 0, so 2 is the last of the three.
    Constants.storePanelNumber = 2;
    GameObject& root = Open("Menus/StoreMenu");
    EXPECT_TRUE(root.CompareTag("StoreMenu"));
    const StoreMenuListner& store = *root.GetComponent<StoreMenuListner>();
    ASSERT_EQ(store.panel.size(), 3u);
    EXPECT_EQ(store.buttons.size(), 3u);
    ASSERT_NE(store.cashGold.Get(), nullptr);
    EXPECT_EQ(store.cashGold->text, "1000");
    for (std::size_t n = 0; n < store.panel.size(); ++n) EXPECT_EQ(store.panel[n]->activeSelf(), n == 2) << n;
    // The argument includes inactive objects. Without it the videos on the two hidden panels would
    // be missed and the count would fall short of three.
    const auto videos = root.GetComponentsInChildren<RewardedAdsButton>(true);
    ASSERT_EQ(videos.size(), 3u);
    for (const RewardedAdsButton* video : videos) {
        // Exactly one reward function per video, so that watching it does not pay twice.
        EXPECT_EQ(video->RewadFunction.size(), 1u);
        EXPECT_NE(ScreenServices::FirstChildText(video->dialoguePanel), nullptr);
    }
}

// Challenges 2 and 5 ready and 0 collected: the ready rows come first, the collected one last,
// and every row shows its rewards in the children the screen counts.
TEST_F(MenuContentTest, TheChallengeRowsHaveTheirPartsAndShowTheirState) {
    engine::Prefs().SetInt(Keys::Chlng(0), 1);
    // Challenge 0 is both reached and collected, and collected has to win: its row must not offer
    // the reward again.
    engine::Prefs().SetInt(Keys::Chlng_Collected(0), 1);
    engine::Prefs().SetInt(Keys::Chlng(2), 1);
    engine::Prefs().SetInt(Keys::Chlng(5), 1);
    engine::Prefs().SetInt(Keys::AchievementPoints, 91);
    GameObject& root = Open("Menus/ChallengePanel");
    const ChallengeListener& screen = *root.GetComponent<ChallengeListener>();
    const auto list = ChallengeList::Challenges();
    ASSERT_EQ(screen.elementsChallange.size(), list.size());
    for (std::size_t n = 0; n < list.size(); ++n) {
        SCOPED_TRACE("challenge " + std::to_string(n));
        const Challange& row = screen.elementsChallange[n];
        ASSERT_NE(row.ChallangeSlot.Get(), nullptr);
        // The screen finds the parts of a row by their position, so adding or moving a child ahead
        // of this one would make it pick up the wrong object.
        EXPECT_EQ(row.ChallangeSlot->transform().GetChild(3)->gameObject().name(), "BtnCollect");
        ASSERT_NE(row.collectRewardBtn.Get(), nullptr);
        ASSERT_NE(row.collectedBtn.Get(), nullptr);
        ASSERT_NE(row.pendingBtn.Get(), nullptr);
        ASSERT_NE(row.achievementText.Get(), nullptr);
        ASSERT_NE(row.goldText.Get(), nullptr);
        EXPECT_EQ(row.goldText->text, std::to_string(list[n].goldReward));
        EXPECT_EQ(row.achievementText->text, std::to_string(list[n].achievementPoint));
        // One of the three buttons is on in each row: row 0 shows collected, rows 2 and 5 show
        // collect, and the rest, such as row 1, show pending.
        const bool ready = n == 2 || n == 5;
        EXPECT_EQ(row.collectRewardBtn->activeSelf(), ready);
        EXPECT_EQ(row.collectedBtn->activeSelf(), n == 0);
        EXPECT_EQ(row.pendingBtn->activeSelf(), !ready && n != 0);
    }
    // The component's list keeps the order of the challenges, while the objects are moved under
    // their parent. The order on screen therefore has to be read from the parent's children.
    const engine::Transform& rows = *screen.elementsChallange[0].ChallangeSlot->transform().parent();
    const auto rowAt = [&rows](int index) { return rows.GetChild(index)->gameObject().name(); };
    // Two ready rows have no fixed order between them, so either one may come first.
    EXPECT_TRUE((rowAt(0) == "Challenge2" && rowAt(1) == "Challenge5") ||
                (rowAt(0) == "Challenge5" && rowAt(1) == "Challenge2"));
    EXPECT_EQ(rowAt(rows.childCount() - 1), "Challenge0");
    // The list is drawn in its new order: the first row at the top.
    EXPECT_GT(rows.GetChild(0)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y,
              rows.GetChild(1)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y);

    ASSERT_NE(screen.nameInputField.Get(), nullptr);
    EXPECT_NE(screen.nameInputField->GetComponent<engine::InputField>(), nullptr);
    ASSERT_NE(screen.nameDisplayText.Get(), nullptr);
    EXPECT_EQ(screen.nameDisplayText->GetComponent<engine::Text>()->text, "Enter your name");
    EXPECT_NE(screen.NameInputPanel.Get(), nullptr);
    EXPECT_NE(ScreenServices::FirstChildText(screen.nameDialoguePanel), nullptr);
    EXPECT_EQ(screen.totalcollectedAchievements->text, "91");
    // The bar needs time to reach its value; 91 of 455 points should then fill a fifth of it, 0.2.
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(screen.achievedFillBar->fillAmount(), 91.0f / 455.0f);
}

TEST_F(MenuContentTest, TheHighlighterSitsOnTheEquippedWeaponsButtonOnScreen) {
    engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, 5);  // element 3, in the list's second row
    GameObject& root = Open("Menus/Inventory");
    InventoryManager& inventory = *root.GetComponent<InventoryManager>();
    engine.RunFor(0.6);
    ASSERT_TRUE(inventory.highlighter->activeSelf());
    const auto* mark = inventory.highlighter->GetComponent<engine::RectTransform>();
    // The list is indexed by element, not by the stored weapon number, which runs two higher here:
    // element 1 is stored as 3 and element 3 as 5.
    const auto* button = inventory.weaponButtonsScrollview[3]->GetComponent<engine::RectTransform>();
    // Rectangles on screen are compared because anchored positions depend on the parent and would
    // not show whether the two really coincide.
    EXPECT_EQ(mark->ScreenRect(), button->ScreenRect());
}

}  // namespace
