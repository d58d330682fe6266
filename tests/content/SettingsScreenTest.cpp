// The settings screen as a player uses it: every control changed through the screen, read back
// from the profile file after a restart and in effect again; keys rebound, swapped, cancelled
// and reset; values from a profile that cannot be trusted; and the full-screen keys.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "content/GameContent.h"
#include "content/MenuFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/LookController.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/GamepadOptions.h"
#include "platform/input/InputSystem.h"
#include "platform/kits/ScreenShakeSystem.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"
#include "platform/scene/Camera.h"
#include "platform/services/DisplayOptions.h"
#include "platform/services/QualitySettings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScale.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"
#include "support/CommitRecordingStore.h"

using engine::GameObject;
using engine::InputAction;
using engine::KeyCode;

namespace {

// The lookup is repeated on each call, so a test that restarts the engine never goes on using
// bindings it fetched before the restart.
engine::KeyBindings& Bindings() { return engine::InputSystem::Current().bindings(); }

// A missing object or one without a Text yields "(none)", so a wrong path fails as a readable
// comparison instead of a null dereference.
std::string Shown(GameObject& root, std::string_view path) {
    GameObject* object = test::MenuFixture::Named(root, path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(none)";
}

// True only if the button exists, accepts input and its Click reports success, so a greyed-out
// button counts as a failure just as a missing one does.
bool Press(GameObject& root, std::string_view path) {
    engine::Button* button = test::MenuFixture::ButtonAt(root, path);
    return button && button->IsInteractable() && button->Click();
}

// The value is in the slider's own units, not a share of its travel: 80 for the field of view, but
// 0.5 for a volume that the screen shows as 50%.
bool Slide(GameObject& root, std::string_view path, float value) {
    GameObject* object = test::MenuFixture::Named(root, path);
    auto* slider = object ? object->GetComponent<engine::Slider>() : nullptr;
    return slider && slider->Slide(value);
}

// A game on a profile file: started, stopped (the profile closed) and started again.
class SettingsRestartTest : public ::testing::Test {
protected:
    // Each test body begins on the main menu with a new profile. A test that needs values in the
    // profile at start-up writes them and then calls Stop and Start.
    SettingsRestartTest() { Start(); }
    // The destructor body runs before the members are destroyed, so the engine and the open
    // profile are gone before dir_ goes.
    ~SettingsRestartTest() override { Stop(); }

    // Constants is global and outlives the engine, so it is reset first; otherwise a sensitivity
    // of 4.5 could pass the check after a restart merely by having stayed in memory. The store has
    // to be installed before the engine and the main menu start, because the settings are expected
    // to be in effect by the time this returns.
    void Start() {
        test::ResetConstants();
        auto opened = engine::SqlitePreferenceStore::Open(dir_ / "profile.db");
        EXPECT_TRUE(opened.store) << opened.error;
        engine::UsePreferenceStore(std::move(opened.store));
        engine_.emplace(test::FramesAt50Hz());
        GameContent::Register();
        engine::SceneManager::LoadScene("MainMenu");
        Frames(2);
    }
    // The engine goes first, while the store it may still use is installed. Dropping the store
    // then closes the profile, so that the next Start reads what really reached the file.
    void Stop() {
        engine_.reset();
        engine::UsePreferenceStore(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->Step(engine_->frameSeconds());
    }
    // Works only while the main menu is loaded, as it presses that menu's button. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value. The reference is
    // good only until the screen closes or the engine stops, so a test asks again after a restart.
    GameObject& OpenSettings() {
        EXPECT_TRUE(Press(*GameObject::Find("MainMenu"), "BtnSettings"));
        Frames(2);
        GameObject* screen = GameObject::Find("SettingsMenu");
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The mode and level are chosen before the scene loads, so that the level starts with them
    // already in place.
    void LoadLevel() {
        Constants.selectedMode = 1;
        Constants.selectedLevel = 2;  // no opening cutscene
        engine::SceneManager::LoadScene("DreamLand");
        Frames(3);
    }

    // One directory serves every Start of a test, which is what lets a restarted game find the
    // earlier profile. It is declared before engine_ and therefore destroyed after it.
    TempDir dir_;
    // Optional, so that one test can destroy the engine and build another in its place.
    std::optional<engine::Engine> engine_;
};

// One control: where it is, what the player does with it, and what must hold once the game has
// been restarted on the same profile file: the stored value, what the screen shows and where it
// took effect.
struct ControlCase {
    // The tab's name without its prefix: the test adds "Tab", so "Sound" presses "TabSound".
    const char* tab;
    const char* control;
    std::optional<float> slideTo;  // a slider moved there; else a button pressed
    // The text that shows the setting: a separate value label for a slider or a stepped choice,
    // the button's own Label for an on/off switch.
    const char* shownPath;
    const char* shown;
    // Reads the profile, and is asked only after the restart, when the value must have come from
    // the file.
    std::function<bool()> stored;
    // Asked twice: right after the change, with the screen still open, and again after the
    // restart.
    std::function<bool()> applied;
};

// The fallback of -1 is a value no case expects, so a key that was never written cannot pass for a
// stored one.
float StoredFloat(std::string_view key) { return engine::Prefs().GetFloat(key, -1.0f); }
// A fallback of 0 would not do here: Vsync and CameraShake are switched off and expect a stored 0,
// which a missing key would then satisfy.
int StoredInt(std::string_view key) { return engine::Prefs().GetInt(key, -1); }

std::vector<ControlCase> ControlCases() {
    using engine::AudioBus;
    using engine::AudioSystem;
    using engine::DisplayOptions;
    // InvertY and FieldOfView act on the player's view, which does not exist on the main menu.
    // Their last check therefore just returns true, and the test looks at them in a loaded level
    // at its end.
    return {
        {"Sound", "MasterVolume", 0.5f, "MasterVolumeValue", "50%",
         [] { return StoredFloat(Keys::SettingsMasterVolume) == 0.5f; },
         [] { return AudioSystem::Current().masterVolume() == 0.5f; }},
        {"Sound", "MusicVolume", 0.25f, "MusicVolumeValue", "25%",
         [] { return StoredFloat(Keys::SettingsMusicVolume) == 0.25f; },
         [] { return AudioSystem::Current().busVolume(AudioBus::Music) == 0.25f; }},
        {"Sound", "EffectsVolume", 0.75f, "EffectsVolumeValue", "75%",
         [] { return StoredFloat(Keys::SettingsEffectsVolume) == 0.75f; },
         [] { return AudioSystem::Current().busVolume(AudioBus::Effects) == 0.75f; }},
        {"Look", "Sensitivity", 4.5f, "SensitivityValue", "4.5",
         [] { return StoredFloat(Keys::sensitivityValue) == 4.5f; }, [] { return Constants.sensitivity == 4.5f; }},
        {"Look", "InvertY", std::nullopt, "InvertY/Label", "On", [] { return StoredInt(Keys::SettingsInvertY) == 1; },
         [] { return true; }},  // in the level below
        {"Look", "FieldOfView", 80.0f, "FieldOfViewValue", "80",
         [] { return StoredFloat(Keys::SettingsFieldOfView) == 80.0f; }, [] { return true; }},
        {"Graphics", "QualityUp", std::nullopt, "QualityValue", "High",
         [] { return StoredInt(Keys::SettingsQualityLevel) == 3; },
         [] { return engine::QualitySettings::GetQualityLevel() == 3; }},
        {"Graphics", "FullScreen", std::nullopt, "FullScreen/Label", "On",
         [] { return StoredInt(Keys::SettingsFullScreen) == 1; }, [] { return DisplayOptions::Current().fullScreen; }},
        {"Graphics", "Vsync", std::nullopt, "Vsync/Label", "Off", [] { return StoredInt(Keys::SettingsVsync) == 0; },
         [] { return !DisplayOptions::Current().vsync; }},
        {"Graphics", "FrameCapUp", std::nullopt, "FrameCapValue", "30",
         [] { return StoredInt(Keys::SettingsFrameCap) == 30; },
         [] { return DisplayOptions::Current().frameCap() == 30; }},
        {"Comfort", "CameraShake", std::nullopt, "CameraShake/Label", "Off",
         [] { return StoredInt(Keys::SettingsCameraShake) == 0; },
         [] { return !engine::Engine::Current().System<engine::ScreenShakeSystem>().shakesAllowed; }},
        {"Comfort", "HudScale", 1.2f, "HudScaleValue", "120%",
         [] { return StoredFloat(Keys::SettingsHudScale) == 1.2f; },
         [] { return engine::UiScale::Current().hudScale() == 1.2f; }},
        {"Comfort", "TextScale", 1.3f, "TextScaleValue", "130%",
         [] { return StoredFloat(Keys::SettingsTextScale) == 1.3f; },
         [] { return engine::UiScale::Current().textScale() == 1.3f; }},
        {"Gamepad", "PadDeadZone", 0.35f, "PadDeadZoneValue", "35%",
         [] { return StoredFloat(Keys::SettingsPadDeadZone) == 0.35f; },
         [] { return engine::GamepadOptions::Current().deadZone() == 0.35f; }},
        {"Gamepad", "PadLookSpeed", 2.0f, "PadLookSpeedValue", "2.0",
         [] { return StoredFloat(Keys::SettingsPadLookSpeed) == 2.0f; },
         [] { return engine::GamepadOptions::Current().lookSpeed() == 2.0f; }},
    };
}

TEST_F(SettingsRestartTest, EveryControlStoresItsSettingWhichTheGameAppliesAgainAfterARestart) {
    const std::vector<ControlCase> cases = ControlCases();
    // A pointer rather than a reference, because the restart destroys this screen and the variable
    // is later aimed at the new one.
    GameObject* screen = &OpenSettings();
    for (const ControlCase& c : cases) {
        ASSERT_TRUE(Press(*screen, std::string("Tab") + c.tab)) << c.tab;
        // A case with a slideTo value moves a slider and one without presses a button once, so the
        // expected results of switches and steps are those of a single press.
        const bool done = c.slideTo ? Slide(*screen, c.control, *c.slideTo) : Press(*screen, c.control);
        ASSERT_TRUE(done) << c.control;
        EXPECT_EQ(Shown(*screen, c.shownPath), c.shown) << c.control;
        EXPECT_TRUE(c.applied()) << c.control << " applied at once";
    }
    ASSERT_TRUE(Press(*screen, "TabControls"));
    ASSERT_TRUE(Press(*screen, "Bind_Jump"));
    // The frame between the button and the key lets the screen start waiting for a key before K
    // arrives.
    Frames(1);
    engine::InputSystem::Current().TapKey(KeyCode::K);
    Frames(2);

    // From here until the settings are opened again, screen points at an object that no longer
    // exists.
    Stop();
    Start();
    // This runs before any settings screen is opened, which proves that starting the game applies
    // the settings, not opening the screen.
    for (const ControlCase& c : cases) {
        EXPECT_TRUE(c.stored()) << c.control << " stored";
        EXPECT_TRUE(c.applied()) << c.control << " applied after the restart";
    }
    EXPECT_EQ(engine::Prefs().GetString(Keys::KeyBinding("Jump")), "K");
    EXPECT_EQ(Bindings().key(InputAction::Jump), KeyCode::K);
    screen = &OpenSettings();
    // This pass only reads. Pressing the controls again would flip the switches and step the
    // choices on from the values under test.
    for (const ControlCase& c : cases) {
        ASSERT_TRUE(Press(*screen, std::string("Tab") + c.tab));
        EXPECT_EQ(Shown(*screen, c.shownPath), c.shown) << c.control << " shown after the restart";
    }
    ASSERT_TRUE(Press(*screen, "TabControls"));
    EXPECT_EQ(Shown(*screen, "Bind_Jump/Label"), "Jump: K");

    ASSERT_TRUE(Press(*screen, "BtnClose"));
    // The inverted look and the field of view can be seen only on the level's look controller and
    // its camera, so a level is loaded to finish those two cases.
    LoadLevel();
    const engine::LookController* look = engine::LookController::Instance.Get();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->invertY);
    EXPECT_EQ(look->GetComponentInChildren<engine::Camera>()->fieldOfView, 80.0f);
}

// With nothing stored, starting the game changes nothing the engine had.
TEST_F(SettingsRestartTest, AProfileWithoutSettingsLeavesTheEngineAsItIs) {
    // A count of zero says more than an unchanged level would: the quality was not even set again
    // to the value it already had.
    EXPECT_EQ(engine::QualitySettings::changeCount(), 0);
    EXPECT_EQ(engine::AudioSystem::Current().masterVolume(), 1.0f);
    EXPECT_TRUE(engine::DisplayOptions::Current().vsync);
    EXPECT_FALSE(engine::DisplayOptions::Current().fullScreen);
    EXPECT_EQ(Bindings().key(InputAction::Fire), KeyCode::Mouse0);
}

// Values the profile may hold that no screen wrote: each reads as missing or is clamped.
TEST_F(SettingsRestartTest, StoredValuesThatCannotBeUsedAreTreatedAsMissingOrClamped) {
    // This reference must not be used after Stop, which drops the store behind it.
    engine::PreferenceStore& prefs = engine::Prefs();
    // NaN passes no range comparison, so clamping alone would not catch it; it has to read as
    // missing, which leaves the volume at 1.
    prefs.SetFloat(Keys::SettingsMasterVolume, std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat(Keys::SettingsMusicVolume, 7.0f);
    // Text under a key that is read as a number tests the wrong type, as the number under
    // Grenade's key does the other way round.
    prefs.SetString(Keys::SettingsEffectsVolume, "loud");
    prefs.SetFloat(Keys::SettingsHudScale, -std::numeric_limits<float>::infinity());
    prefs.SetInt(Keys::SettingsQualityLevel, 99);
    prefs.SetInt(Keys::SettingsFrameCap, std::numeric_limits<int>::max());
    // A switch knows only 0 and 1. The 5 must not count as on, nor the lowest int as off, so full
    // screen stays off and vsync stays on.
    prefs.SetInt(Keys::SettingsFullScreen, 5);
    prefs.SetInt(Keys::SettingsVsync, std::numeric_limits<int>::min());
    prefs.SetString(Keys::KeyBinding("Fire"), "Banana");
    prefs.SetString(Keys::KeyBinding("Jump"), "Esc");
    prefs.SetString(Keys::KeyBinding("Reload"), "F11");
    prefs.SetInt(Keys::KeyBinding("Grenade"), 7);
    Stop();
    Start();

    using engine::AudioBus;
    const engine::AudioSystem& audio = engine::AudioSystem::Current();
    EXPECT_EQ(audio.masterVolume(), 1.0f);
    EXPECT_EQ(audio.busVolume(AudioBus::Music), 1.0f);
    EXPECT_EQ(audio.busVolume(AudioBus::Effects), 1.0f);
    // Unlike NaN, negative infinity has a place in the order of numbers, so it is clamped to the
    // smallest scale instead of being dropped.
    EXPECT_EQ(engine::UiScale::Current().hudScale(), engine::UiScale::kMinHudScale);
    // Level 99 is ignored outright, not clamped to the highest quality, so no change is counted.
    EXPECT_EQ(engine::QualitySettings::changeCount(), 0);
    EXPECT_EQ(engine::DisplayOptions::Current().frameCap(), engine::DisplayOptions::kNoFrameCap);
    EXPECT_FALSE(engine::DisplayOptions::Current().fullScreen);
    EXPECT_TRUE(engine::DisplayOptions::Current().vsync);
    // Compared with DefaultKey instead of named keys, so the test still holds if a default binding
    // is changed.
    for (const InputAction action : {InputAction::Fire, InputAction::Jump, InputAction::Reload, InputAction::Grenade}) {
        EXPECT_EQ(Bindings().key(action), engine::KeyBindings::DefaultKey(action)) << engine::ActionName(action);
    }
    GameObject& screen = OpenSettings();
    // The screen shows the value in use, not the one stored: the 7.0 in the profile reads as 100%,
    // not 700%.
    EXPECT_EQ(Shown(screen, "MusicVolumeValue"), "100%");
    ASSERT_TRUE(Press(screen, "TabGraphics"));
    EXPECT_EQ(Shown(screen, "FrameCapValue"), "Off");
}

// F11 and Alt+Enter switch full screen on any screen, and the choice is stored.
TEST_F(SettingsRestartTest, F11AndAltEnterSwitchFullScreenAndStoreIt) {
    engine::InputSystem& input = engine::InputSystem::Current();
    // No settings screen is open yet, so both the switch and its storing must work without one.
    input.TapKey(KeyCode::F11);
    Frames(2);
    EXPECT_TRUE(engine::DisplayOptions::Current().fullScreen);
    EXPECT_EQ(StoredInt(Keys::SettingsFullScreen), 1);

    GameObject& screen = OpenSettings();
    ASSERT_TRUE(Press(screen, "TabGraphics"));
    EXPECT_EQ(Shown(screen, "FullScreen/Label"), "On");
    input.TapKey(KeyCode::Return);  // Enter alone does nothing
    Frames(2);
    EXPECT_TRUE(engine::DisplayOptions::Current().fullScreen);
    // Alt is pressed and held, not tapped, with a frame in between, so that it is already down
    // when Return arrives.
    input.PressKey(KeyCode::LeftAlt);
    Frames(1);
    input.TapKey(KeyCode::Return);
    Frames(2);
    EXPECT_FALSE(engine::DisplayOptions::Current().fullScreen);
    EXPECT_EQ(StoredInt(Keys::SettingsFullScreen), 0);
    EXPECT_EQ(Shown(screen, "FullScreen/Label"), "Off") << "the open screen follows";
}

// Rebinding on the screen over the main menu, on a profile that records what each save holds.
class KeyRebindingTest : public test::MenuFixture {
protected:
    // The recording store is installed before the body runs, so the weapon index below is written
    // to it and not to an earlier store.
    KeyRebindingTest() : store(test::CommitRecordingStore::Install()) {
        engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, 2);  // what a fresh profile holds
    }

    // Creates the screen directly from its resource, without going through the menu's button, and
    // gives it a frame to start before a tab is pressed.
    GameObject& Controls() {
        GameObject* screen = engine::Resources::Instantiate("Menus/SettingsMenu");
        engine.Step(engine.frameSeconds());
        EXPECT_TRUE(Press(*screen, "TabControls"));
        return *screen;
    }
    // Presses the action's button, then `key` a frame later.
    void Rebind(GameObject& screen, std::string_view action, KeyCode key) {
        // A failed ASSERT here leaves only this helper, not the test that called it; the test goes
        // on to its own checks.
        ASSERT_TRUE(Press(screen, "Bind_" + std::string(action)));
        engine.Step(engine.frameSeconds());
        engine::InputSystem::Current().TapKey(key);
        engine.Step(engine.frameSeconds());
        engine.Step(engine.frameSeconds());
    }

    // Remembers which keys were written together, which lets the tests tell one save from several.
    test::CommitRecordingStore& store;
};

// Fire takes G from Grenade, and Grenade receives the Left Mouse that Fire gives up, so no action
// loses its key and no two share one.
TEST_F(KeyRebindingTest, AKeyAnotherActionHoldsIsSwappedAndSaidSoBothStoredInOneSave) {
    GameObject& screen = Controls();
    Rebind(screen, "Fire", KeyCode::G);
    EXPECT_EQ(Shown(screen, "Message"), "G was Grenade: Grenade is now Left Mouse");
    EXPECT_EQ(Bindings().key(InputAction::Fire), KeyCode::G);
    EXPECT_EQ(Bindings().key(InputAction::Grenade), KeyCode::Mouse0);
    EXPECT_EQ(Shown(screen, "Bind_Fire/Label"), "Fire: G");
    EXPECT_EQ(Shown(screen, "Bind_Grenade/Label"), "Grenade: Left Mouse");
    EXPECT_EQ(engine::Prefs().GetString(Keys::KeyBinding("Grenade")), "Left Mouse");
    // The set must match exactly. Both halves of the swap belong to one save, so the profile can
    // never hold G for Fire and for Grenade at once, and nothing unrelated is written with them.
    EXPECT_EQ(store.KeysSavedWith(Keys::KeyBinding("Fire")),
              (std::set<std::string>{Keys::KeyBinding("Fire"), Keys::KeyBinding("Grenade")}));
}

TEST_F(KeyRebindingTest, EscapeCancelsACaptureAndKeysThatCannotBeBoundAreRefused) {
    GameObject& screen = Controls();
    // The steps of Rebind are written out here because the label has to be read in the middle,
    // while the screen is waiting for a key.
    ASSERT_TRUE(Press(screen, "Bind_Reload"));
    EXPECT_EQ(Shown(screen, "Bind_Reload/Label"), "Reload: press a key");
    engine.Step(engine.frameSeconds());
    engine::InputSystem::Current().TapKey(KeyCode::Escape);
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    // The message ends with the button's restored label, which is why the action is named after a
    // second colon.
    EXPECT_EQ(Shown(screen, "Message"), "Cancelled: Reload: R");
    EXPECT_EQ(Shown(screen, "Bind_Reload/Label"), "Reload: R");

    // Left Alt and F11 belong to the full-screen shortcuts, so binding either would give one key
    // two effects.
    for (const KeyCode reserved : {KeyCode::LeftAlt, KeyCode::F11, KeyCode::Alpha3, KeyCode::UpArrow}) {
        Rebind(screen, "Reload", reserved);
        EXPECT_EQ(Shown(screen, "Message"), std::string(engine::KeyName(reserved)) + " cannot be bound");
        EXPECT_EQ(Bindings().key(InputAction::Reload), KeyCode::R);
    }
    // Neither the cancelled nor the refused attempts may write anything, not even the default key
    // that stayed in force.
    EXPECT_FALSE(engine::Prefs().HasKey(Keys::KeyBinding("Reload")));
}

TEST_F(KeyRebindingTest, ResetPutsEveryKeyBackOnItsDefaultInOneSave) {
    GameObject& screen = Controls();
    Rebind(screen, "Fire", KeyCode::G);
    // With Fire on G the swap has moved Grenade as well, so the reset has at least three actions
    // to put back.
    Rebind(screen, "Jump", KeyCode::F5);
    ASSERT_TRUE(Press(screen, "BtnResetKeys"));
    for (int index = 0; index < engine::kInputActionCount; ++index) {
        const auto action = static_cast<InputAction>(index);
        EXPECT_EQ(Bindings().key(action), engine::KeyBindings::DefaultKey(action)) << engine::ActionName(action);
    }
    EXPECT_EQ(Shown(screen, "Bind_Jump/Label"), "Jump: Space");
    // The reset stores the defaults as ordinary values; it does not remove the keys from the
    // profile.
    EXPECT_EQ(engine::Prefs().GetString(Keys::KeyBinding("Fire")), "Left Mouse");
    // One save holds an entry for every action, including those that were never rebound. The
    // earlier swap wrote Fire with only Grenade beside it, so a count this large can come only
    // from the reset.
    EXPECT_EQ(store.CommitOf(Keys::KeyBinding("Fire")).size(), static_cast<std::size_t>(engine::kInputActionCount));
}

// Fire bound to K on the settings screen over the pause screen: K fires, the left button no
// longer does.
TEST_F(KeyRebindingTest, FireReboundInALevelFiresWithTheNewKey) {
    // Automatic shooting is turned off so that a drop in the bullet count can come only from the
    // input the test gives.
    engine::Prefs().SetInt(Keys::AutoShoot, 0);
    LoadMission("DreamLand", 2);  // no opening cutscene
    ASSERT_TRUE(Press(HudMenuListener::Instance->gameObject(), "BtnPause"));
    engine.Step(engine.frameSeconds());
    GameObject* pause = GameObject::Find("LevelPauseMenu");
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Press(*pause, "BtnSettings"));
    engine.Step(engine.frameSeconds());
    GameObject* screen = GameObject::Find("SettingsMenu");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press(*screen, "TabControls"));
    Rebind(*screen, "Fire", KeyCode::K);
    // The settings lie over the pause screen, so they close first; the game runs again only after
    // Resume.
    ASSERT_TRUE(Press(*screen, "BtnClose"));
    ASSERT_TRUE(Press(*pause, "BtnResume"));
    engine.RunFor(1.0);  // the weapon is drawn

    const engine::WeaponUnit& weapon = *GameManager::Instance->fpsPlayerComponent->WeaponUnitComponent();
    const int loaded = weapon.bulletsLeft;
    engine::InputSystem& input = engine::InputSystem::Current();
    // The old button is tried first, while the count is still untouched, so the bullets that K
    // fires cannot hide a shot from the mouse.
    input.PressMouseButton(0);
    engine.RunFor(0.3);
    input.ReleaseMouseButton(0);
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(weapon.bulletsLeft, loaded) << "the left button no longer fires";
    input.PressKey(KeyCode::K);
    engine.RunFor(0.3);
    input.ReleaseKey(KeyCode::K);
    // Only a drop is asked for, since the number of shots in 0.3 seconds depends on the weapon's
    // rate of fire.
    EXPECT_LT(weapon.bulletsLeft, loaded) << "K fires";
}

}  // namespace
