// A window that follows the focus rests while the player is away: hidden (or minimised), or
// unfocused with the game paused, it pauses the application, draws nothing and waits for the
// window's events; back, it resumes at once, and the first frame is no jump in game time. A
// window that does not follow the focus (the bot's, screenshots) keeps drawing.

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "screens/HudMenuListener.h"
#include "window/WindowFixture.h"

namespace {

using namespace std::chrono_literals;

class PauseRecorder : public engine::Component {
public:
    explicit PauseRecorder(std::vector<bool>& pauses) : pauses_(pauses) {}
    void OnApplicationPause(bool paused) override { pauses_.push_back(paused); }

private:
    std::vector<bool>& pauses_;
};

class WindowAwayTest : public test::WindowFixture {
protected:
    explicit WindowAwayTest(bool followFocus = true) { settings.followFocus = followFocus; }

    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Load("MainMenu");
        engine::GameObject::Create("recorder")->AddComponent<PauseRecorder>(pauses);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(Shown(), &info)) << SDL_GetError();
        xWindow = info.info.x11.window;
        windowId = SDL_GetWindowID(Shown());
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        WindowFixture::TearDown();
    }

    static SDL_Window* Shown() { return SDL_GL_GetCurrentWindow(); }

    // Shows the window again from outside (any thread), as the window system does: a
    // connection of its own to the X server maps it and gives it the keyboard's focus.
    void MapFromOutside() const {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        XMapWindow(display, xWindow);
        XSetInputFocus(display, xWindow, RevertToParent, CurrentTime);
        XCloseDisplay(display);
    }
    // What the window system says of the window (from any thread).
    void PushWindowEvent(SDL_WindowEventID id) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        event.window.windowID = windowId;
        SDL_PushEvent(&event);
    }

    // Pumps the window's events while another thread brings the player back after a while;
    // whether the pump waited for the return.
    bool PumpWaitsFor(const std::function<void()>& comeBack) {
        std::atomic<bool> back = false;
        std::thread player([&] {
            std::this_thread::sleep_for(300ms);
            back = true;
            comeBack();
        });
        window->PumpEvents(*engine);
        const bool waited = back;
        player.join();
        return waited;
    }

    std::vector<bool> pauses;
    ::Window xWindow = 0;
    Uint32 windowId = 0;
};

// Windows that keep drawing while hidden and unfocused: one that does not follow the focus (the
// bot's), and one opened hidden (screenshots), which is never shown to come back to.
struct DrawingWindow {
    const char* name;
    bool followFocus;
    bool openedHidden;
};

class WindowKeepsDrawingTest : public WindowAwayTest, public ::testing::WithParamInterface<DrawingWindow> {
protected:
    WindowKeepsDrawingTest() : WindowAwayTest(GetParam().followFocus) { settings.hidden = GetParam().openedHidden; }
};

TEST_F(WindowAwayTest, AHiddenOrUnfocusedPausedWindowRestsUntilThePlayerIsBack) {
    if (IsSkipped()) return;
    struct Case {
        const char* name;
        std::function<void()> goAway;
        std::function<void()> comeBack;
    };
    const Case cases[] = {
        {"hidden", [] { SDL_HideWindow(Shown()); }, [this] { MapFromOutside(); }},
        {"unfocused with the game paused",
         [this] {
             PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
             engine::Time::SetTimeScale(HudMenuListener::kPausedTimeScale);  // the pause screen's
         },
         [this] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
    };
    for (const Case& away : cases) {
        SCOPED_TRACE(away.name);
        pauses.clear();
        away.goAway();
        EXPECT_TRUE(PumpWaitsFor(away.comeBack)) << "the window went on while the player was away";
        EXPECT_LE(window->PaceFrame(0.0), engine::GameWindow::kLongestFrame) << "the rest handed to the game";
        engine::Time::SetTimeScale(1.0f);
        FramesUntil([this] { return pauses.size() >= 2; }, 1.0);  // the window system's focus follows
        EXPECT_EQ(pauses, (std::vector<bool>{true, false})) << "the application paused and resumed";
        EXPECT_GT(DistinctColours(window->Capture()), 8) << "drawing again";
    }
}

// Unfocused while the game runs, the application pauses but the window keeps drawing.
TEST_F(WindowAwayTest, AnUnfocusedWindowOfARunningGameKeepsDrawing) {
    if (IsSkipped()) return;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(3);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_GT(DistinctColours(window->Capture()), 8);
}

TEST_P(WindowKeepsDrawingTest, HiddenAndUnfocusedItKeepsDrawing) {
    if (IsSkipped()) return;
    SDL_HideWindow(Shown());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(3);
    EXPECT_EQ(pauses.empty(), !GetParam().followFocus) << "only a window that follows the focus pauses";
    EXPECT_GT(DistinctColours(window->Capture()), 8);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowKeepsDrawingTest,
                         ::testing::Values(DrawingWindow{"NotFollowingTheFocus", false, false},
                                           DrawingWindow{"OpenedHidden", true, true}),
                         [](const ::testing::TestParamInfo<DrawingWindow>& info) { return info.param.name; });

}  // namespace
