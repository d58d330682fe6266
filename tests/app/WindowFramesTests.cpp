// The bot's frames in a watched window: the level's end screen stays up for the watcher before
// the run ends, unless told otherwise or the watcher closes the window. A window of our own
// stands in for the real one, each of its frames taking the full frame time.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/WindowFrames.h"
#include "bot/Autoplay.h"
#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/display/GameWindow.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "support/FreshConstants.h"

namespace {

class WatchedWindow final : public engine::GameWindow {
public:
    explicit WatchedWindow(int closedAfterEndFrames) : closedAfterEndFrames_(closedAfterEndFrames) {}

    bool PumpEvents(engine::Engine& /*engine*/) override {
        return closedAfterEndFrames_ < 0 || endFrames < closedAfterEndFrames_;
    }
    void Render() override {
        if (engine::GameObject::Find("LevelFailMenu") != nullptr) ++endFrames;
    }
    double PaceFrame(double seconds) override { return seconds; }
    bool WritePicture(const std::string& /*path*/) override { return false; }

    int endFrames = 0;  // frames drawn with the fail screen up

private:
    int closedAfterEndFrames_;  // the watcher closes the window then; -1: never
};

// An idle bot's level 2 in `window`, ended on the fail screen; its transcript goes to `out`.
int PlayIdleLevel(WatchedWindow& window, double endSeconds, std::ostream& out) {
    test::ResetConstants();
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    WindowFrames frames(window, false, endSeconds);
    AutoplayOptions options;
    options.level = 2;
    options.idle = true;
    options.driver = &frames;
    const int status = Autoplay::Run(options, out, [] { GameContent::Register(); });
    engine::UsePreferenceStore(nullptr);
    return status;
}

TEST(WindowFrames, TheEndScreenStaysUpForTheWatcherAndTheTranscriptStaysTheSame) {
    const int frameRate = static_cast<int>(1.0 / Autoplay::kFrameSeconds + 0.5);
    struct Case {
        const char* what;
        double endSeconds;
        int closedAfter;
        int endFrames;  // the frame the screen came up in, then those it stays up for
    };
    const Case cases[] = {
        {"shown its time", WindowFrames::kEndScreenSeconds, -1,
         1 + static_cast<int>(WindowFrames::kEndScreenSeconds) * frameRate},
        {"--no-linger", 0.0, -1, 1},
        {"the watcher closes the window", WindowFrames::kEndScreenSeconds, 30, 30},
    };
    std::string firstTranscript;
    for (const Case& c : cases) {
        WatchedWindow window(c.closedAfter);
        std::ostringstream out;
        ASSERT_EQ(PlayIdleLevel(window, c.endSeconds, out), 0) << c.what << "\n" << out.str();
        EXPECT_NEAR(window.endFrames, c.endFrames, 2) << c.what;  // a frame or two of rounding
        if (firstTranscript.empty()) firstTranscript = out.str();
        EXPECT_EQ(out.str(), firstTranscript) << c.what;
    }
}

}  // namespace
