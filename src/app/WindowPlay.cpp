/*
 * Opens a window from the play options and picks who plays in it: a person through PlayInWindow,
 * the bot on a single level through Autoplay, or the bot along the road through AutoplayRoad. When
 * no window opens, the bot's road runs without one. The bot's frames reach the window through a
 * WindowFrames object handed over as the options' driver, so the window and that object both have
 * to outlive the run.
 */
#include "app/WindowPlay.h"

#include <charconv>
#include <memory>

#include "app/WindowFrames.h"
#include "bot/AutoplayRoad.h"
#include "bot/ExitCodes.h"
#include "content/KeyTable.h"
#include "content/SoundTable.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/display/WindowModule.h"
#include "platform/input/KeyBindings.h"
#include "platform/services/AnalyticsClient.h"

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = engine::WindowSettings::kMaxSide;
constexpr int kDefaultFrameRate = 60;
constexpr const char* kFirstScene = "MainMenu";

// The end pointer must reach the end of the text, so "1280p" fails although from_chars reads 1280
// from it. side may be written even on failure: "32" stores 32 and then returns false for being
// under 64.
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kMinSide && side <= kMaxSide;
}

}  // namespace

// The first x splits the text, so "1280x720x2" hands "720x2" to the second side, which fails at
// its own x. An empty side, as in "x720", fails too. width may already be set when height is
// refused.
bool WindowPlay::ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const std::string_view view(text);
    return ParseSide(view.substr(0, x), width) && ParseSide(view.substr(x + 1), height);
}

CLI::Validator WindowPlay::SizeArgument() {
    // CLI11 takes an empty string from a validator as acceptance and any other string as the error
    // to show.
    return CLI::Validator(
        [](const std::string& text) {
            int width = 0;
            int height = 0;
            return ParseSize(text, width, height)
                       ? std::string()
                       : "write WxH, each " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide);
        },
        "WxH");
}

// The leading :: is needed because inside this class the plain name finds this method, not the
// content table.
std::string WindowPlay::KeyTable() { return ::KeyTable::Text(engine::KeyBindings()); }

int WindowPlay::Run(const WindowPlayOptions& play, AutoplayOptions options, std::ostream& out, std::ostream& err,
                    bool errIsTerminal, const std::function<void()>& registerContent) {
    engine::WindowSettings settings;
    ParseSize(play.windowed, settings.width, settings.height);
    settings.fullScreen = play.fullScreen;
    settings.vsync = !play.fast;  // as fast as it renders: no wait for the display either
    settings.playerInput = !play.bot;
    settings.followFocus = !play.bot;  // the bot's game does not stop when a watcher looks away
    settings.clips = SoundTable::Clips();
    std::string error;
    const std::unique_ptr<engine::GameWindow> window = engine::WindowModule::Open(settings, error);
    // A person's game falls back to the bot as well. play.level is not applied on this path, which
    // runs the road.
    if (!window) {
        err << "fps: " << error << ": the bot plays the game headless\n";
        return AutoplayRoad::Run(options, out, err, errIsTerminal, registerContent);
    }
    if (!play.bot) return PlayInWindow(*window, options, registerContent);
    WindowFrames frames(*window, !play.fast, play.noLinger ? 0.0 : WindowFrames::kEndScreenSeconds);
    // frames is a local, and options is this call's own copy, so the caller's options never hold
    // the pointer.
    options.driver = &frames;
    if (play.level > 0) {
        options.road = false;
        options.level = play.level;
        return Autoplay::Run(options, out, registerContent);
    }
    return AutoplayRoad::Run(options, out, err, errIsTerminal, registerContent);
}

// A person at the window: the main menu first, frames at the game's target rate with the
// measured real delta, until the game quits or the window closes.
int WindowPlay::PlayInWindow(engine::GameWindow& window, const AutoplayOptions& options,
                             const std::function<void()>& registerContent) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    engine::Engine engine(settings);
    engine.AddSystem(std::make_unique<engine::AnalyticsClient>(
        engine::AnalyticsClient::Settings{.eventsFile = options.analyticsFile}));
    // Content is registered after the engine exists and before the first scene is asked for, the
    // same order as in Autoplay::Run.
    registerContent();
    engine::SceneManager::LoadScene(kFirstScene);
    // The returned time is dropped, so the first step runs on a nominal 1/60 s.
    window.PaceFrame(0.0);
    double seconds = 1.0 / kDefaultFrameRate;
    while (!engine.HasQuit()) {
        // Closing the window does not break out at once: this frame is still stepped and drawn
        // before the loop tests HasQuit.
        if (!window.PumpEvents(engine)) engine::Application::Quit();
        engine.Step(seconds);  // at most GameWindow::kLongestFrame
        window.Render();
        // Read again each frame, so a rate changed by the game holds from the next pacing on. A
        // rate of 30 asks for 1/30 s a frame; zero or less falls back to 60.
        const int rate = engine::Application::targetFrameRate();
        seconds = window.PaceFrame(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
    }
    return 0;
}
