// The pause screen as a player reaches it: the HUD's pause button in a mission level and in
// survival, then the screen's own buttons and slider.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "content/MenuFixture.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/BannerView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "screens/LevelPauseListener.h"
#include "session/GameManager.h"
#include "session/GameManagerSurvival.h"

using engine::GameObject;

namespace {

// Drives the pause screen through its own controls in a loaded level and reads the effects back
// from the stored preferences, the Constants record, the time scale, the look controller and the
// ad services. Pause() presses the HUD's button, so a level must be loaded before it. A
// sensitivity a test wants stored has to be written before pausing, because the slider takes its
// value when the screen opens. The leave tests build on the same helpers, in a mission level and
// in survival, and follow the exit step by step in time.
class PauseMenuTest : public test::MenuFixture {
protected:
    // Presses the HUD's pause button and lets the screen open; null when no screen came up.
    GameObject* Pause() {
        // The search is rooted at the HUD, so a button of the same name on another screen cannot
        // be pressed by mistake.
        GameObject* hud = &HudMenuListener::Instance->gameObject();
        if (!Click(*hud, "BtnPause")) return nullptr;
        // The same two frames that Open() gives a new screen before a test uses it.
        engine.Step(engine.frameSeconds());
        engine.Step(engine.frameSeconds());
        return GameObject::Find("LevelPauseMenu");
    }
    // Stricter than a bare Click(): a button that is missing, hidden or not interactable gives
    // false, as does a click the button refuses. A test can therefore assert on this one result.
    static bool Click(GameObject& root, std::string_view path) {
        engine::Button* button = ButtonAt(root, path);
        return button && button->IsInteractable() && button->Click();
    }
    // Named() skips inactive objects together with their children, so a hit means the object is
    // visible in the hierarchy and not merely present.
    static bool Shown(GameObject& root, std::string_view path) { return Named(root, path) != nullptr; }
    static const Kro_AdsManager& Ads() { return *Kro_AdsManager::_instance; }
    // A running total of the shows network A has recorded, so a test compares two readings instead
    // of expecting a fixed number.
    static std::size_t Interstitials() { return engine::AdNetworkA::Current().shows().size(); }
    // Loads the scene directly, without LoadMission(), and so picks no level or mode. The short
    // run lets the scene start before a test reaches for its HUD.
    void LoadSurvival() {
        engine::SceneManager::LoadScene("Survival");
        engine.RunFor(0.1);
    }
};

TEST_F(PauseMenuTest, PauseFreezesWithBothBannersAndResumeBringsTheHudBackWithTheTopBannerKept) {
    LoadMission("DreamLand", 2);  // level 2 opens without a cutscene
    engine.RunFor(1.0);           // the banners load
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr) << "the pause button opens Menus/LevelPauseMenu";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), HudMenuListener::kPausedTimeScale);
    EXPECT_FALSE(HudMenuListener::Instance->HUD_Main->activeSelf());
    // The game clock is frozen by now, so the banners have to come up on time that ignores the
    // time scale.
    engine.RunFor(1.0);
    EXPECT_TRUE(Ads().bannerView->isOnScreen());
    EXPECT_TRUE(Ads().rectBannerViewBotLeft->isOnScreen());

    ASSERT_TRUE(Click(*screen, "BtnResume"));
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(GameObject::Find("LevelPauseMenu"), nullptr);
    EXPECT_TRUE(HudMenuListener::Instance->HUD_Main->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Ads().rectBannerViewBotLeft->isOnScreen());
    EXPECT_TRUE(Ads().bannerView->isOnScreen());
}

// Each switch button flips its stored key and run value at once and shows the other button.
struct SwitchCase {
    const char* pressed;
    const char* shownAfter;
    std::string_view key;
    int stored;
    // A pointer to member, so that one loop can check different fields of Constants through
    // `Constants.*c.run`.
    bool ConstantsRecord::*run;
};

TEST_F(PauseMenuTest, EachSwitchButtonWritesItsKeyAndRunValueAndShowsTheOtherButton) {
    // The order of the rows matters, as each one starts from the state the row before it left.
    // Pressing AutoShootOn stores 0 and brings up AutoShootOff, which the second row then presses
    // to get back to 1.
    const SwitchCase cases[] = {
        {"AutoShootOn", "AutoShootOff", Keys::AutoShoot, 0, &ConstantsRecord::autoShoot},
        {"AutoShootOff", "AutoShootOn", Keys::AutoShoot, 1, &ConstantsRecord::autoShoot},
        {"AimAssistOn", "AimAssistOff", Keys::AimAssist, 0, &ConstantsRecord::aimAssist},
        {"AimAssistOff", "AimAssistOn", Keys::AimAssist, 1, &ConstantsRecord::aimAssist},
    };
    LoadMission("DreamLand", 2);  // level 2 opens without a cutscene
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr);
    // The HUD stored both switches as on at its first start, and the screen shows them so.
    EXPECT_TRUE(Shown(*screen, "AutoShootOn"));
    // Both buttons of a pair are checked, since showing the right one is not enough if the other
    // stays visible too.
    EXPECT_FALSE(Shown(*screen, "AutoShootOff"));
    EXPECT_TRUE(Shown(*screen, "AimAssistOn"));
    EXPECT_FALSE(Shown(*screen, "AimAssistOff"));
    for (const SwitchCase& c : cases) {
        ASSERT_TRUE(Click(*screen, c.pressed)) << c.pressed << " is the one shown";
        EXPECT_EQ(Stored(c.key), c.stored) << c.pressed;
        EXPECT_EQ(Constants.*c.run, c.stored == 1) << c.pressed;
        EXPECT_TRUE(Shown(*screen, c.shownAfter)) << c.pressed;
        EXPECT_FALSE(Shown(*screen, c.pressed)) << c.pressed;
    }
}

TEST_F(PauseMenuTest, TheSliderOpensAtTheStoredValueAndAMoveTo225StoresItAndShowsOneDecimal) {
    // Written before the level loads, so the value is in place whenever the level or the screen
    // reads it.
    engine::Prefs().SetFloat(Keys::sensitivityValue, 4.0f);
    LoadMission("DreamLand", 2);  // level 2 opens without a cutscene
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr);
    auto* slider = Named(*screen, "SensitivitySlider")->GetComponent<engine::Slider>();
    const engine::Text* value = Named(*screen, "SensitivityValue")->GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_EQ(value->text, "4.0");

    // 2.25 is exact in binary, so it is a true tie between 2.2 and 2.3. The stored value keeps
    // both decimals and only the text is rounded.
    ASSERT_TRUE(slider->Slide(2.25f));
    EXPECT_FLOAT_EQ(engine::Prefs().GetFloat(Keys::sensitivityValue), 2.25f);
    EXPECT_FLOAT_EQ(Constants.sensitivity, 2.25f);
    EXPECT_EQ(value->text, "2.3");
}

// The look takes the value the slider shows: the stored one when the screen opens (a move to the
// value it already shows announces nothing), and each move after.
TEST_F(PauseMenuTest, TheLookTakesTheSensitivityTheSliderShowsFromOpeningOn) {
    engine::Prefs().SetFloat(Keys::sensitivityValue, 2.5f);
    LoadMission("DreamLand", 2);  // level 2 opens without a cutscene
    engine::LookController& look = *engine::LookController::Instance;
    ASSERT_FLOAT_EQ(look.sensitivity, 3.0f) << "a level starts at 3.0";
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr);
    auto* slider = Named(*screen, "SensitivitySlider")->GetComponent<engine::Slider>();
    // The result is not asserted, because the slider already stands at 2.5 and this move need not
    // count as a change.
    slider->Slide(2.5f);
    // The look is read only after a frame has passed, here and after the next move.
    engine.Step(engine.frameSeconds());
    EXPECT_FLOAT_EQ(look.sensitivity, 2.5f);
    ASSERT_TRUE(slider->Slide(5.0f));
    engine.Step(engine.frameSeconds());
    EXPECT_FLOAT_EQ(look.sensitivity, 5.0f);

    ASSERT_TRUE(Click(*screen, "BtnResume"));
    FPSPlayer& player = *GameManager::Instance->fpsPlayerComponent;
    engine.RunFor(1.0);  // the weapon is drawn
    // Aiming scales the level's sensitivity by the weapon's factor: 5.0 * 0.5 = 2.5. Had the level
    // fallen back to its starting 3.0, the result would be 1.5, so the check below tells the two
    // apart.
    player.WeaponUnitComponent()->zoomSensitivity = 0.5f;
    engine::InputSystem::Current().PressMouseButton(1);  // aim down sights
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    ASSERT_TRUE(player.zoomed);
    EXPECT_FLOAT_EQ(look.sensitivity, 2.5f) << "the level keeps the slider's value";
}

TEST_F(PauseMenuTest, AMissingSensitivityPutsTheSliderAtZeroAndLeavesTheLook) {
    // Swapped in before the level loads, so no sensitivity from an earlier store can be read.
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());  // never stored
    LoadMission("DreamLand", 2);                                                    // level 2 opens without a cutscene
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(Named(*screen, "SensitivitySlider")->GetComponent<engine::Slider>()->value(), 0.0f);
    EXPECT_EQ(Named(*screen, "SensitivityValue")->GetComponent<engine::Text>()->text, "0.0");
    engine.Step(engine.frameSeconds());
    // The slider's fallback of 0 must not be passed on: the look keeps the 3.0 a level starts
    // with.
    EXPECT_FLOAT_EQ(engine::LookController::Instance->sensitivity, 3.0f);
}

TEST(LevelPauseListenerTest, OneDecimalRoundsHalvesAwayFromZeroAndShowsNonsenseAsZero) {
    EXPECT_EQ(LevelPauseListener::OneDecimal(2.25f), "2.3");
    EXPECT_EQ(LevelPauseListener::OneDecimal(0.0f), "0.0");
    EXPECT_EQ(LevelPauseListener::OneDecimal(10.0f), "10.0");
    // A negative tie separates rounding away from zero from rounding up, which would give -1.2.
    EXPECT_EQ(LevelPauseListener::OneDecimal(-1.25f), "-1.3");
    EXPECT_EQ(LevelPauseListener::OneDecimal(std::numeric_limits<float>::quiet_NaN()), "0.0");
    // Finite, yet still treated as nonsense because of its size.
    EXPECT_EQ(LevelPauseListener::OneDecimal(std::numeric_limits<float>::max()), "0.0");
}

// Restart and Menu leave after 4 seconds of real time, with the game still frozen, and ask for
// an interstitial half-way; from a mission level and from survival alike.
struct LeaveCase {
    const char* button;
    bool survival;
    // Restart comes back to the scene it left, while Menu ends in MainMenu.
    const char* sceneAfter;
};

// Inherits Pause(), Click() and LoadSurvival(), and adds the parameter that picks the button and
// the scene.
class PauseLeaveTest : public PauseMenuTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseLeaveTest, LeavesAfterFourRealSecondsWithAnInterstitialHalfWay) {
    const LeaveCase c = GetParam();
    if (c.survival) {
        LoadSurvival();
    } else {
        LoadMission("DreamLand", 2);
    }
    engine.RunFor(1.0);
    // The Ref turns false once its object is destroyed. After a restart the active scene has the
    // same name as before, so the name alone could not show that the level was left.
    const engine::Ref<GameObject> session =
        c.survival ? &GameManagerSurvival::Instance->gameObject() : &GameManager::Instance->gameObject();
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr);
    // Counted after the pause screen is up, so that only a show caused by leaving adds to it.
    const std::size_t before = Interstitials();
    ASSERT_TRUE(Click(*screen, c.button));
    EXPECT_TRUE(Shown(*screen, "LoadingPanel"));
    EXPECT_FALSE(Ads().rectBannerViewBotLeft->isOnScreen());
    // The waits add up to points on either side of the two deadlines. At 1.9 s there is no
    // interstitial and at 2.1 s there is one; at 3.8 s the level still stands and at 4.1 s it is
    // gone.
    engine.RunFor(1.9);
    EXPECT_EQ(Interstitials(), before);
    engine.RunFor(0.2);
    EXPECT_EQ(Interstitials(), before + 1);
    engine.RunFor(1.7);
    EXPECT_TRUE(session) << "the level is still up before 4 seconds";
    engine.RunFor(0.3);
    EXPECT_FALSE(session) << "the level has been left";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.sceneAfter);
    // The mode is checked only on the way to the menu, where it must be back at 0.
    if (std::string_view(c.button) == "BtnMenu") {
        EXPECT_EQ(Constants.selectedMode, 0);
    }
}

// Crosses both buttons with both kinds of level.
INSTANTIATE_TEST_SUITE_P(Buttons, PauseLeaveTest,
                         ::testing::Values(LeaveCase{"BtnRestart", false, "DreamLand"},
                                           LeaveCase{"BtnMenu", false, "MainMenu"},
                                           LeaveCase{"BtnRestart", true, "Survival"},
                                           LeaveCase{"BtnMenu", true, "MainMenu"}));

TEST_F(PauseMenuTest, TheStoreAndSettingsOpenOverThePauseScreen) {
    LoadMission("DreamLand", 2);  // level 2 opens without a cutscene
    GameObject* screen = Pause();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Click(*screen, "BtnSettings"));
    // Pressed while the settings are open, so Click() also requires the store button to stay shown
    // and interactable.
    ASSERT_TRUE(Click(*screen, "BtnStore"));
    engine.Step(engine.frameSeconds());
    EXPECT_NE(GameObject::Find("SettingsMenu"), nullptr);
    EXPECT_NE(GameObject::Find("StoreMenu"), nullptr);
    EXPECT_NE(GameObject::Find("LevelPauseMenu"), nullptr);
}

}  // namespace
