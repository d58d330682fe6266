/*
 * Drives the game window with virtual pads and pushed key events, then checks where the focus is,
 * which screen is up and how the player moves. Input is set or queued first and read back after
 * frames have run, so each check comes after a call to Frames or FramesUntil. The menu tests
 * follow the focus by the name of its control, with "none" for no focus. The level tests wait
 * until the mouse is captured before they use the pad, as that marks the level as in play.
 */
#include <SDL.h>

#include <cmath>
#include <string>

#include "bot/Autoplay.h"
#include "platform/core/GameObject.h"
#include "platform/framework/LookController.h"
#include "platform/framework/MovementController.h"
#include "platform/input/GamepadStick.h"
#include "platform/input/InputMapper.h"
#include "profile/Constants.h"
#include "window/VirtualPad.h"
#include "window/WindowFixture.h"

namespace {

using test::VirtualPad;

class WindowGamepadTest : public test::WindowFixture {
protected:
    // Press and release each get a frame of their own, so the press is there to be seen for a
    // frame and the next Tap starts from a released button.
    void Tap(VirtualPad& pad, SDL_GameControllerButton button) {
        pad.Set(button, true);
        Frames(1);
        pad.Set(button, false);
        Frames(1);
    }
    // No focus reads as "none" instead of failing, so tests can compare it like any control's
    // name.
    std::string Focused() const {
        const engine::Selectable* control = window->focus().focused();
        return control != nullptr ? control->gameObject().name() : "none";
    }
    static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
};

TEST_F(WindowGamepadTest, APadMovesTheFocusOverTheMainMenuPressesPlayAndGoesBack) {
    Load("MainMenu");
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    Frames(2);
    ASSERT_TRUE(window->gamepadConnected()) << "plugged in while the game runs";

    Tap(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "BtnPlay") << "the first press shows the focus on the first button";
    Tap(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "BtnSurvival");
    // Up on the stick is negative. Centring it again ends the push, so the focus goes one step,
    // from BtnSurvival back to BtnPlay.
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    Frames(1);
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    Frames(1);
    EXPECT_EQ(Focused(), "BtnPlay") << "the left stick moves it too";

    const std::vector<unsigned char> picture = window->Capture();
    Save("pad-focus", picture);
    // The pixel tested is one row above the button's top edge, at y - 1, so it shows the outline
    // and not the button's own fill.
    const SDL_Rect play = WindowRect("BtnPlay");
    EXPECT_TRUE(
        test::ColoursClose(PixelAt(picture, play.x + play.w / 2, play.y - 1), engine::Color(1.0f, 0.9f, 0.3f), 0.1f))
        << "the focus is outlined";

    Tap(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(FramesUntil([] { return Shown("LevelSelection"); }, 1.0));
    EXPECT_FALSE(Shown("MainMenu"));
    Frames(2);
    EXPECT_NE(Focused(), "BtnBack") << "a new screen's focus starts on its first button that is no way back";
    // "none" also differs from "BtnBack", so the check above would pass with no focus at all; this
    // one rules that out.
    EXPECT_NE(Focused(), "none");
    Tap(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(FramesUntil([] { return Shown("MainMenu"); }, 1.0));
}

TEST_F(WindowGamepadTest, TheKeysMoveTheFocusPressAndGoBack) {
    Load("MainMenu");
    // Unlike Tap, this queues the press and the release together before a single frame.
    const auto tapKey = [this](SDL_Scancode key) {
        PushKey(key, true);
        PushKey(key, false);
        Frames(1);
    };
    // The first Down only shows the focus, on BtnPlay; the second moves it to BtnSurvival.
    tapKey(SDL_SCANCODE_DOWN);
    tapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(Focused(), "BtnSurvival");
    tapKey(SDL_SCANCODE_UP);
    tapKey(SDL_SCANCODE_TAB);
    EXPECT_EQ(Focused(), "BtnSurvival") << "Tab steps to the next button";
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 20;
    motion.motion.y = 300;
    motion.motion.xrel = 5;
    SDL_PushEvent(&motion);
    Frames(1);
    EXPECT_EQ(Focused(), "none") << "the mouse hides the focus";
    tapKey(SDL_SCANCODE_UP);
    EXPECT_EQ(Focused(), "BtnSurvival") << "shown again where it was";
    // The Up before this only brought the focus back, so this one moves it to BtnPlay, which
    // Return then presses.
    tapKey(SDL_SCANCODE_UP);
    tapKey(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(FramesUntil([] { return Shown("LevelSelection"); }, 1.0));
    tapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(FramesUntil([] { return Shown("MainMenu"); }, 1.0));
}

// While a text field has the keyboard its keys are the field's: the arrows move no focus.
TEST_F(WindowGamepadTest, TheKeysLeaveTheFocusAloneWhileATextFieldHasTheKeyboard) {
    Load("MainMenu");
    Click("BtnChallenges");
    ASSERT_TRUE(FramesUntil([] { return Shown("BtnEditName"); }, 1.0));
    Click("BtnEditName");
    Click("NameInput");
    // Without the keyboard in the field, a focus of "none" at the end would prove nothing about
    // the field.
    ASSERT_TRUE(window->pointer().hasFocus());
    for (const SDL_Scancode key : {SDL_SCANCODE_DOWN, SDL_SCANCODE_TAB, SDL_SCANCODE_DOWN}) {
        PushKey(key, true);
        PushKey(key, false);
    }
    Frames(2);
    EXPECT_EQ(Focused(), "none");
}

TEST_F(WindowGamepadTest, WhenThePadThatPlaysIsPulledOutTheNextOnePluggedInTakesOver) {
    Load("MainMenu");
    VirtualPad first;
    // Frames run between the two pads so that the first is taken up before the second exists.
    Frames(2);
    VirtualPad second;
    Frames(2);
    Tap(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "none") << "only the first pad plugged in plays";
    first.Unplug();
    Frames(2);
    ASSERT_TRUE(window->gamepadConnected());
    // The focus is still hidden, so this tap shows it on BtnPlay and the next moves it to
    // BtnSurvival.
    Tap(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Focused(), "BtnSurvival");
}

// A pad player leaving play (here by freeing the mouse) finds the focus shown on the screen,
// though freeing the mouse moves it.
TEST_F(WindowGamepadTest, TheFocusShowsWhenAPadPlayerLeavesPlay) {
    Load("DreamLand");
    VirtualPad pad;
    // In play, past the opening cutscene (whose Skip button frees the mouse itself).
    ASSERT_TRUE(FramesUntil([this] { return window->mouseCaptured() && Shown("BtnPause"); }, 12.0));
    Frames(2);
    // The pad is used before Left Alt frees the mouse, so that it is a pad player who leaves play.
    Tap(pad, SDL_CONTROLLER_BUTTON_X);
    PushKey(SDL_SCANCODE_LALT, true);
    Frames(3);
    ASSERT_FALSE(window->mouseCaptured());
    EXPECT_NE(Focused(), "none");
}

// In a level the pad plays: the left stick walks, the right stick turns the view at its steady
// rate through the look sensitivity, the right trigger fires; pulled out, it lets go of all.
TEST_F(WindowGamepadTest, APadMovesThePlayerTurnsTheViewAndFiresAndLetsGoWhenUnplugged) {
    Load("DreamLand");
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    ASSERT_TRUE(FramesUntil([this] { return window->mouseCaptured(); }, 8.0)) << "the level is not in play";
    Frames(30);
    const auto* mover = engine::GameObject::FindObjectOfType<engine::MovementController>();
    const engine::LookController* look = engine::LookController::Instance.Get();
    ASSERT_TRUE(mover != nullptr && look != nullptr);

    const engine::Vector3 start = mover->transform().position();
    // The view's direction is taken before the walk, to measure the walk against it.
    const engine::Vector3 ahead = look->transform().forward();
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
    Frames(40);
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    Frames(2);
    const engine::Vector3 walked = mover->transform().position() - start;
    // This is the dot product on the ground plane, with height left out. Facing (0, 0, 1), a walk
    // of (0, 0, 2) gives 2, a sidestep gives 0 and a step back is negative.
    EXPECT_GT(walked.x * ahead.x + walked.z * ahead.z, 0.1f) << "walked forward";

    const float yaw = look->yaw;
    constexpr int kTurnFrames = 30;
    pad.Set(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
    Frames(kTurnFrames);
    pad.Set(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f);
    Frames(2);
    // Frames times seconds per frame gives the time held; pixels per second, sensitivity and
    // degrees per pixel turn that into degrees.
    const double expected = kTurnFrames * Autoplay::kFrameSeconds * engine::GamepadStick::kLookPixelsPerSecond *
                            look->sensitivity * engine::LookController::kDegreesPerPixel;
    // Adding 360 before the remainder handles a yaw that wraps: from 350 to 20 is -330, which
    // becomes 30. A turn of 30 the wrong way would read as 330 and fail.
    EXPECT_NEAR(std::fmod(look->yaw - yaw + 360.0f, 360.0f), expected, expected * 0.1f);

    const int loaded = Constants.bulletsLeft;
    pad.Set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
    EXPECT_TRUE(FramesUntil([loaded] { return Constants.bulletsLeft < loaded; }, 2.0)) << "the trigger fires";
    pad.Set(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Frames(2);
    // Trigger and stick must both be seen as held here, or the checks after the unplugging would
    // pass without any letting go. Neither is set back by the test, so only the unplugging can
    // release them.
    ASSERT_TRUE(engine::InputMapper::fireHold());
    ASSERT_GT(engine::InputMapper::moveX(), 0.5f);
    pad.Unplug();
    Frames(2);
    EXPECT_FALSE(window->gamepadConnected());
    EXPECT_FALSE(engine::InputMapper::fireHold());
    EXPECT_EQ(engine::InputMapper::moveX(), 0.0f);
}

}  // namespace
