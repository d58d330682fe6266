/*
 * Opens the level selection screen on stored progress and checks which levels and modes can be
 * chosen and what a choice starts. A test usually stores the unlocked counts, opens the screen,
 * calls SelectMode and then SelectLevel, and runs the clock until the scene has loaded. One rule
 * runs through the cases: mode 1 is open from the start, and a later mode opens once the mode
 * before it has at least 6 unlocked levels.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/LevelSelectionListener.h"
#include "menus/MenuFlowFixture.h"
#include "platform/log/Debug.h"
#include "support/CommitRecordingStore.h"

namespace {

// Adds the five level scenes to the menu fixture and reads back what the screen shows for one
// mode. Modes are numbered from 1.
class LevelSelectionListenerTest : public MenuFlowFixture {
protected:
    void SetUp() override {
        MenuFlowFixture::SetUp();
        RegisterScenes({"DreamLand", "TheArena", "Underpass", "ScifiHanger", "MetalEnvo"});
    }

    // The buttons of `mode` that show and take the unlocked state, counted from the first;
    // every button must be wholly in one state or the other.
    static int UnlockedButtons(const LevelSelectionListener& screen, int mode) {
        const Modes& modes = screen.levelButtons;
        int unlocked = 0;
        for (std::size_t i = 0; i < modes.LevelButtons(mode).size(); ++i) {
            // Child 0 belongs to the open state and child 1 to the locked one, so just one of them
            // may be active, and the lock overlay must agree with child 1.
            engine::Button& button = *modes.LevelButtons(mode)[i];
            const bool open = button.IsInteractable();
            EXPECT_EQ(button.GetComponent<engine::Image>()->enabled(), open);
            EXPECT_EQ(button.transform().GetChild(0)->gameObject().activeSelf(), open);
            EXPECT_EQ(button.transform().GetChild(1)->gameObject().activeSelf(), !open);
            EXPECT_EQ(modes.LockOverlays(mode)[i]->activeSelf(), !open);
            // An open button at index i must have i open ones before it. A gap such as open,
            // locked, open fails at index 2, where the count is still 1.
            if (open) {
                EXPECT_EQ(static_cast<int>(i), unlocked) << "unlocked levels come first";
            }
            unlocked += open ? 1 : 0;
        }
        return unlocked;
    }
    // Whether the covers over `mode` are all shown; they must agree.
    static bool CoversShown(const LevelSelectionListener& screen, int mode) {
        // The covers over a mode are kept with the mode before it, whose progress removes them, so
        // this works for modes 2 to 5.
        const Modes::Objects& covers = screen.levelButtons.NextModeCovers(mode - 1);
        EXPECT_FALSE(covers.empty());
        bool shown = covers.front()->activeSelf();
        for (const auto& cover : covers) EXPECT_EQ(cover->activeSelf(), shown);
        return shown;
    }
    static std::string ProgressText(const LevelSelectionListener& screen, int mode) {
        return screen.levelButtons.ProgressTexts(mode).front()->text;
    }
};

// With no level keys stored, the opening writes them: one unlocked level and level pointer 1 in
// all five modes. It also selects level 1 and raises the deal panel counter.
TEST_F(LevelSelectionListenerTest, TheFirstOpeningCreatesTheLevelProfileAndOpensLevelOneOfEveryMode) {
    Constants.currentMenuPanel = "MainMenu";
    Constants.dealPanelCounter = 2;
    LevelSelectionListener& screen = OpenLevelSelection();
    EXPECT_EQ(Constants.currentMenuPanel, "LevelSelection");
    EXPECT_EQ(Constants.dealPanelCounter, 3);
    EXPECT_EQ(Constants.selectedLevel, 1);
    // The default of -1 shows that the 0 was really written; a missing key would fail here.
    EXPECT_EQ(engine::Prefs().GetInt(Keys::lastSelectedLevel, -1), 0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::HighlighterLevelNumber), 1);
    for (int mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(engine::Prefs().GetInt(Keys::UnlockedLevelsM(mode)), 1);
        EXPECT_EQ(engine::Prefs().GetInt(Keys::CurrentLevelM(mode)), 1);
        EXPECT_EQ(ProgressText(screen, mode), "0%");
        EXPECT_EQ(UnlockedButtons(screen, mode), 1);
        if (mode > 1) {
            EXPECT_TRUE(CoversShown(screen, mode));
        }
    }
}

// Killed after mode 1's level pointer, which marks the level keys created, the other modes would
// never get theirs: every level key is saved in one transaction, the marker written last.
TEST_F(LevelSelectionListenerTest, TheFirstOpeningSavesEveryLevelKeyTogetherWithItsMarkerLast) {
    const test::CommitRecordingStore& store = test::CommitRecordingStore::Install();
    OpenLevelSelection();
    std::vector<std::string> expected{std::string(Keys::lastSelectedLevel), std::string(Keys::HighlighterLevelNumber)};
    for (int mode = 1; mode <= 5; ++mode) expected.push_back(Keys::UnlockedLevelsM(mode));
    // The pointers run from mode 5 down to mode 1, so that the marker ends the list of 12 keys.
    // The lookup finds the commit holding the marker, and a key saved separately would be absent
    // from it.
    for (int mode = 5; mode >= 1; --mode) expected.push_back(Keys::CurrentLevelM(mode));
    EXPECT_EQ(store.CommitOf(Keys::CurrentLevelM(1)), expected);
}

// The stored values differ from those a first opening writes, so a reset would show: 7 unlocked
// instead of 1, pointer 4 instead of 1, last selected 5 instead of 0. The selected level stays 0,
// where a first opening sets it to 1.
TEST_F(LevelSelectionListenerTest, ALaterOpeningLeavesTheLevelProfileAsItIs) {
    StoreLevelProfile({7, 2, 1, 1, 1});
    engine::Prefs().SetInt(Keys::CurrentLevelM(1), 4);
    engine::Prefs().SetInt(Keys::lastSelectedLevel, 5);
    engine::Prefs().SetInt(Keys::TotalGold, 240);
    LevelSelectionListener& screen = OpenLevelSelection();
    EXPECT_EQ(engine::Prefs().GetInt(Keys::UnlockedLevelsM(1)), 7);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::CurrentLevelM(1)), 4);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::lastSelectedLevel), 5);
    EXPECT_EQ(Constants.selectedLevel, 0);
    EXPECT_EQ(screen.totalGold->text, "240");
    // The balance changes while the screen is open, and UpdateCashStatus must show it without
    // waiting for a frame.
    engine::Prefs().SetInt(Keys::TotalGold, 340);
    screen.UpdateCashStatus();
    EXPECT_EQ(screen.totalGold->text, "340");
}

// Unlocked counts of modes 1 to 5, and what the screen shows for them.
struct LockCase {
    const char* name;
    std::array<int, 5> unlocked;
    std::array<int, 5> unlockedButtons;
    std::array<bool, 4> coversShown;  // over modes 2 to 5
    std::array<const char*, 5> progress;
};

class LevelSelectionLockTest : public LevelSelectionListenerTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelSelectionLockTest, ShowsEachLevelsLockAndTheNextModesCovers) {
    const LockCase& c = GetParam();
    StoreLevelProfile(c.unlocked);
    LevelSelectionListener& screen = OpenLevelSelection();
    for (int mode = 1; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        const auto slot = static_cast<std::size_t>(mode - 1);
        EXPECT_EQ(UnlockedButtons(screen, mode), c.unlockedButtons[slot]);
        EXPECT_EQ(ProgressText(screen, mode), c.progress[slot]);
        // Mode 1 has no covers, so coversShown begins at mode 2 and is read one slot lower than
        // the other arrays.
        if (mode > 1) {
            EXPECT_EQ(CoversShown(screen, mode), c.coversShown[slot - 1]);
        }
    }
}

// The percentage is (unlocked - 1) / 23, rounded to the nearest whole number: 5 gives 4 / 23 =
// 17%, 6 gives 5 / 23 = 22%. A count of 0 shows 0% instead of a negative number, but the top is
// not capped: 25 gives 24 / 23 = 104%. Counts of 9, 24 and 25 show 8 open buttons. In the last
// case mode 3's 9 levels uncover mode 4, though mode 3 itself is still covered.
INSTANTIATE_TEST_SUITE_P(UnlockedCounts, LevelSelectionLockTest,
                         ::testing::Values(LockCase{"NothingUnlocked",
                                                    {0, 0, 0, 0, 0},
                                                    {0, 0, 0, 0, 0},
                                                    {true, true, true, true},
                                                    {"0%", "0%", "0%", "0%", "0%"}},
                                           LockCase{"FiveLevelsKeepTheNextModeCovered",
                                                    {5, 1, 1, 1, 1},
                                                    {5, 1, 1, 1, 1},
                                                    {true, true, true, true},
                                                    {"17%", "0%", "0%", "0%", "0%"}},
                                           LockCase{"SixLevelsOpenTheNextMode",
                                                    {6, 1, 1, 1, 1},
                                                    {6, 1, 1, 1, 1},
                                                    {false, true, true, true},
                                                    {"22%", "0%", "0%", "0%", "0%"}},
                                           LockCase{"ModesOpenOneAfterAnother",
                                                    {24, 25, 6, 6, 3},
                                                    {8, 8, 6, 6, 3},
                                                    {false, false, false, false},
                                                    {"100%", "104%", "22%", "22%", "9%"}},
                                           LockCase{"ACoverFollowsOnlyTheModeBeforeIt",
                                                    {1, 1, 9, 1, 1},
                                                    {1, 1, 8, 1, 1},
                                                    {true, true, false, true},
                                                    {"0%", "0%", "35%", "0%", "0%"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectionListenerTest, TheBarsOfEveryModeFillTowardItsProgress) {
    StoreLevelProfile({24, 12, 1, 6, 24});
    LevelSelectionListener& screen = OpenLevelSelection();
    // The bars move toward their value over time, so they are read after a wait. They use the same
    // fraction as the text, unrounded: 12 unlocked gives 11 / 23.
    engine.RunFor(2.0);
    const std::array<float, 5> expected{1.0f, 11.0f / 23.0f, 0.0f, 5.0f / 23.0f, 1.0f};
    for (int mode = 1; mode <= 5; ++mode) {
        EXPECT_NEAR(screen.levelButtons.ProgressBars(mode).front()->fillAmount(),
                    expected[static_cast<std::size_t>(mode - 1)], 1e-5f)
            << mode;
    }
}

TEST_F(LevelSelectionListenerTest, ALevelStartsOnRealTimeAndLoadsTheModesScene) {
    StoreLevelProfile({6, 1, 1, 1, 1});
    LevelSelectionListener& screen = OpenLevelSelection();
    engine::Time::SetTimeScale(0.0001f);  // real time runs the start, whatever the game clock does
    // The mode comes first, because it sets the scene that SelectLevel then starts.
    screen.SelectMode(1);
    screen.SelectLevel(4);
    EXPECT_EQ(Starts("playbtn"), 1);
    EXPECT_EQ(Constants.selectedMode, 1);
    EXPECT_EQ(Constants.selectedLevel, 4);
    // The stored number counts from zero, so level 4 is saved as 3.
    EXPECT_EQ(engine::Prefs().GetInt(Keys::lastSelectedLevel), 3);
    EXPECT_TRUE(screen.loadingPanel->activeSelf());

    // Level 2 is unlocked, and mode 2 is open through mode 1's 6 levels, so the running start is
    // the sole reason to refuse these calls.
    screen.SelectLevel(2);
    screen.SelectMode(2);
    EXPECT_EQ(Constants.selectedLevel, 4) << "a start under way takes no other choice";
    EXPECT_EQ(Constants.selectedMode, 1);

    // The load is due about 2 seconds after the choice: not yet at 1.9, done by 2.3.
    engine.RunFor(1.9);
    EXPECT_EQ(sceneBuilds["DreamLand"], 0);
    engine.RunFor(0.4);
    EXPECT_EQ(sceneBuilds["DreamLand"], 1);
    EXPECT_EQ(ActiveScene(), "DreamLand");
    EXPECT_EQ(Starts("playbtn"), 1);
}

struct SceneCase {
    int mode;
    const char* scene;
};

class LevelSelectionSceneTest : public LevelSelectionListenerTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(LevelSelectionSceneTest, EveryModeStartsInItsOwnScene) {
    // Six unlocked levels per mode are just enough to open modes 2 to 5 and to make level 6
    // selectable.
    StoreLevelProfile({6, 6, 6, 6, 6});
    LevelSelectionListener& screen = OpenLevelSelection();
    screen.SelectMode(GetParam().mode);
    EXPECT_EQ(screen.sceneName, GetParam().scene);
    screen.SelectLevel(6);
    engine.RunFor(2.5);
    EXPECT_EQ(ActiveScene(), GetParam().scene);
    EXPECT_EQ(Constants.selectedMode, GetParam().mode);
    EXPECT_EQ(Constants.selectedLevel, 6);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelSelectionSceneTest,
                         ::testing::Values(SceneCase{1, "DreamLand"}, SceneCase{2, "TheArena"},
                                           SceneCase{3, "Underpass"}, SceneCase{4, "ScifiHanger"},
                                           SceneCase{5, "MetalEnvo"}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// A closed mode, a locked level, no mode chosen yet: nothing sounds, shows or loads.
struct RefusedCase {
    const char* name;
    std::array<int, 5> unlocked;
    int mode;  // 0: no mode chosen on the screen
    int level;
};

class LevelSelectionRefusalTest : public LevelSelectionListenerTest,
                                  public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(LevelSelectionRefusalTest, NothingStarts) {
    const RefusedCase& c = GetParam();
    StoreLevelProfile(c.unlocked);
    LevelSelectionListener& screen = OpenLevelSelection();
    if (c.mode != 0) screen.SelectMode(c.mode);
    screen.SelectLevel(c.level);
    engine.RunFor(3.0);
    EXPECT_EQ(Starts("playbtn"), 0);
    EXPECT_FALSE(screen.loadingPanel->activeSelf());
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // These two checks complement each other. A wrongly started level 1 would store 0 and pass the
    // second, but set selectedLevel to 1. A wrongly started level 0 would pass the first, but
    // store -1.
    EXPECT_EQ(Constants.selectedLevel, 0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::lastSelectedLevel, -1), 0);
}

// ClosedMode has 9 levels unlocked in mode 2, yet mode 1 has just 5, so mode 2 stays closed.
// ClosedLastMode is refused in the same way because of mode 4's 5 levels. NoSuchMode has all five
// modes open, so the refusal comes from the number 6 itself.
INSTANTIATE_TEST_SUITE_P(Locks, LevelSelectionRefusalTest,
                         ::testing::Values(RefusedCase{"LockedLevel", {5, 1, 1, 1, 1}, 1, 6},
                                           RefusedCase{"ClosedMode", {5, 9, 1, 1, 1}, 2, 1},
                                           RefusedCase{"ClosedLastMode", {6, 6, 6, 5, 3}, 5, 1},
                                           RefusedCase{"NoModeChosen", {6, 1, 1, 1, 1}, 0, 1},
                                           RefusedCase{"NoSuchMode", {6, 6, 6, 6, 6}, 6, 1},
                                           RefusedCase{"LevelZero", {6, 1, 1, 1, 1}, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mode 1's 6 levels open mode 2, while mode 2's 5 keep mode 3 closed, so the second call must
// change neither the mode nor the scene name.
TEST_F(LevelSelectionListenerTest, AClosedModeLeavesTheModeChosenBefore) {
    StoreLevelProfile({6, 5, 1, 1, 1});
    LevelSelectionListener& screen = OpenLevelSelection();
    screen.SelectMode(2);
    screen.SelectMode(3);
    EXPECT_EQ(Constants.selectedMode, 2);
    EXPECT_EQ(screen.sceneName, "TheArena");
    EXPECT_TRUE(CoversShown(screen, 3));
}

TEST_F(LevelSelectionListenerTest, ALevelSceneMissingFromTheBuildLeavesTheScreenUsable) {
    StoreLevelProfile({6, 1, 1, 1, 1});
    LevelSelectionListener& screen = OpenLevelSelection();
    // Scene name and mode are set by hand, since SelectMode would put in a registered scene.
    screen.sceneName = "NotBuilt";
    Constants.selectedMode = 1;
    engine::LogCapture log;
    screen.SelectLevel(2);
    engine.RunFor(2.5);
    EXPECT_TRUE(log.Contains("NotBuilt"));
    // The failed load must also end the start, not just hide the panel; otherwise the choices
    // below would be refused as coming during a start under way.
    EXPECT_FALSE(screen.loadingPanel->activeSelf());
    screen.SelectMode(1);
    screen.SelectLevel(3);
    engine.RunFor(2.5);
    EXPECT_EQ(ActiveScene(), "DreamLand");
    EXPECT_EQ(Constants.selectedLevel, 3);
}

TEST_F(LevelSelectionListenerTest, StoreOpensOverTheScreenAndBackReturnsToTheMainMenu) {
    Constants.storePanelNumber = 2;
    LevelSelectionListener& screen = OpenLevelSelection();
    screen.ShowStore();
    engine.Step(kFrame);
    EXPECT_EQ(builds["Menus/StoreMenu"], 1);
    EXPECT_EQ(Constants.storePanelNumber, 2);
    EXPECT_EQ(Starts("selectbtn"), 1);
    // The store lies over this screen, which must live on beneath it.
    EXPECT_NE(LevelSelectionListener::Instance, nullptr);

    LevelSelectionListener::Instance->BacktoMainMenu();
    // By the end of this frame the selection screen has given up its Instance, and the main menu
    // has been built and has set its own.
    engine.Step(kFrame);
    EXPECT_EQ(Starts("backbtn"), 1);
    EXPECT_EQ(builds["Menus/MainMenu"], 1);
    EXPECT_EQ(LevelSelectionListener::Instance, nullptr);
    EXPECT_NE(MainMenuListener::Instance, nullptr);
}

}  // namespace
