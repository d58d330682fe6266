// The window follows the player's display options as the game changes them: full screen in the
// desktop's mode and back to the last windowed size, the frame cap in the paced frame time, and
// vsync, whose refusal by the driver the frame pacer stands in for (said once in the log). How
// the window opened seeds the options.

#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/DisplayOptions.h"
#include "profile/ProfileKeys.h"
#include "window/WindowFixture.h"

namespace {

class WindowDisplayOptionsTest : public test::WindowFixture {
protected:
    static bool FullScreen() {
        return (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    static engine::DisplayOptions& Options() { return engine::DisplayOptions::Current(); }
};

class WindowOpenedFullScreenTest : public WindowDisplayOptionsTest {
protected:
    WindowOpenedFullScreenTest() { settings.fullScreen = true; }
};

// A player who left the game in full screen, without vsync and capped at 60 frames a second.
class WindowOfAReturningPlayerTest : public WindowDisplayOptionsTest {
protected:
    void StoreProfile() override {
        engine::PreferenceStore& prefs = engine::Prefs();
        prefs.SetInt(Keys::SettingsFullScreen, 1);
        prefs.SetInt(Keys::SettingsVsync, 0);
        prefs.SetInt(Keys::SettingsFrameCap, 60);
    }
};

TEST_F(WindowOfAReturningPlayerTest, TheStoredDisplaySettingsWinOverHowTheWindowOpened) {
    if (IsSkipped()) return;
    settings.vsync = true;
    Load("MainMenu");
    Frames(2);
    EXPECT_TRUE(FullScreen());
    EXPECT_FALSE(Options().vsync);
    EXPECT_DOUBLE_EQ(window->FrameSeconds(1.0 / 120.0), 1.0 / 60.0);
}

TEST_F(WindowDisplayOptionsTest, TheWindowSeedsTheOptionsAndGoesFullScreenAndBackToItsWindowedSize) {
    if (IsSkipped()) return;
    Load("MainMenu");
    EXPECT_FALSE(Options().fullScreen);
    EXPECT_FALSE(Options().vsync) << "opened without vsync";
    EXPECT_EQ(Options().frameCap(), engine::DisplayOptions::kNoFrameCap);

    Options().fullScreen = true;
    Frames(2);
    EXPECT_TRUE(FullScreen());
    Options().fullScreen = false;
    Frames(2);
    EXPECT_FALSE(FullScreen());
    EXPECT_EQ(window->size(), glm::ivec2(kWidth, kHeight));
}

TEST_F(WindowOpenedFullScreenTest, AWindowOpenedFullScreenSaysSoAndLeavesItAtItsWindowedSize) {
    if (IsSkipped()) return;
    Load("MainMenu");
    EXPECT_TRUE(Options().fullScreen);
    EXPECT_TRUE(FullScreen());
    Options().fullScreen = false;
    Frames(2);
    EXPECT_FALSE(FullScreen());
    EXPECT_EQ(window->size(), glm::ivec2(kWidth, kHeight));
}

TEST_F(WindowDisplayOptionsTest, TheFrameCapAndARefusedVsyncPaceTheFrames) {
    if (IsSkipped()) return;
    Load("MainMenu");
    constexpr double kAsked = 1.0 / 120.0;
    EXPECT_DOUBLE_EQ(window->FrameSeconds(kAsked), kAsked) << "no cap, no vsync";
    Options().SetFrameCap(30);
    Frames(1);
    EXPECT_DOUBLE_EQ(window->FrameSeconds(kAsked), 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(window->FrameSeconds(0.1), 0.1) << "a longer frame than the cap's";
    EXPECT_DOUBLE_EQ(window->FrameSeconds(0.0), 0.0) << "no wait asked for (the bot's fast frames)";

    const engine::LogCapture log;
    Options().SetFrameCap(engine::DisplayOptions::kNoFrameCap);
    bool refused = false;
    for (const bool vsync : {true, false, true}) {
        Options().vsync = vsync;
        Frames(1);
        if (!vsync) {
            EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
            EXPECT_DOUBLE_EQ(window->FrameSeconds(kAsked), kAsked);
        } else if (SDL_GL_GetSwapInterval() == 1) {
            EXPECT_DOUBLE_EQ(window->FrameSeconds(kAsked), kAsked) << "the swaps wait for the display";
        } else {
            // Refused (as under Xvfb): a refresh of the display, here one that does not say its
            // rate; a cap takes its place.
            refused = true;
            EXPECT_DOUBLE_EQ(window->FrameSeconds(kAsked), 1.0 / 60.0);
            Options().SetFrameCap(40);
            Frames(1);
            EXPECT_DOUBLE_EQ(window->FrameSeconds(kAsked), 1.0 / 40.0);
            Options().SetFrameCap(engine::DisplayOptions::kNoFrameCap);
            Frames(1);
        }
    }
    EXPECT_EQ(log.Count("no vsync"), refused ? 1 : 0) << "said once";
}

}  // namespace
