// The game played by the bots through the content it ships, in-process: a road from the main
// menu through the store, one level, the level clear and the challenges, and a level the bot
// fails before leaving through the fail screen, and the survival road. Each logs no error, so a
// sound or resource asked for by a name its table does not hold fails them; the profile a fresh
// road writes holds only names an older profile holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bot/Autoplay.h"
#include "bot/AutoplayRoad.h"
#include "bot/ExitCodes.h"
#include "bot/FrameDriver.h"
#include "content/GameContent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "support/FreshConstants.h"
#include "support/OlderProfile.h"

namespace {

// Keeps the number of sounds the mixer has started, which the mixer forgets with its engine.
class SoundCounter final : public engine::EngineSystem {
public:
    explicit SoundCounter(std::size_t& started) : started_(started) {}
    void FrameStep(double) override { started_ = engine::AudioSystem::Current().started().size(); }

private:
    std::size_t& started_;
};

// Holds the game frozen, as a pause nobody resumes does: the game clock never moves.
class FreezingDriver final : public FrameDriver {
public:
    void Frame(engine::Engine& engine, double seconds) override {
        engine::Time::SetTimeScale(0.0f);
        engine.Step(seconds);
    }
};

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    }

    // The road of one level of the first mode from a fresh profile; returns its exit code.
    int PlayRoad() {
        AutoplayOptions options;
        options.road = true;
        options.seed = 7;
        std::ostringstream progress;
        return AutoplayRoad::Run(options, transcript_, progress, false, Content());
    }

    // The game's content, with the counter on the run's engine.
    std::function<void()> Content() {
        return [this] {
            GameContent::Register();
            engine::Engine::Current().AddSystem(std::make_unique<SoundCounter>(soundsStarted_));
        };
    }

    // The error lines logged, a sound or a resource path that is not there among them.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        std::copy_if(log_.Lines().begin(), log_.Lines().end(), std::back_inserter(errors),
                     [](const std::string& line) { return line.starts_with("error: "); });
        return errors;
    }

    engine::LogCapture log_;
    std::ostringstream transcript_;
    std::size_t soundsStarted_ = 0;
};

TEST_F(PlayThrough, TheRoadThroughTheMenusAndALevelLogsNoError) {
    ASSERT_EQ(PlayRoad(), 0) << transcript_.str();
    EXPECT_GT(soundsStarted_, 0u) << "no audio manager heard the game";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PlayThrough, AFailedLevelAndItsMenuButtonLogNoError) {
    AutoplayOptions options;
    options.seed = 7;
    options.idle = true;
    options.then = "menu";
    ASSERT_EQ(Autoplay::Run(options, transcript_, Content()), 0) << transcript_.str();
    ASSERT_NE(transcript_.str().find("LevelFailMenu"), std::string::npos) << transcript_.str();
    EXPECT_GT(soundsStarted_, 0u) << "no audio manager heard the game";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PlayThrough, TheSurvivalRoadLogsNoError) {
    AutoplayOptions options;
    options.road = true;
    options.survival = true;
    options.waves = 1;
    options.seed = 3;
    std::ostringstream progress;
    ASSERT_EQ(AutoplayRoad::Run(options, transcript_, progress, false, Content()), 0) << transcript_.str();
    ASSERT_NE(transcript_.str().find("scene loaded: Survival"), std::string::npos) << transcript_.str();
    EXPECT_GT(soundsStarted_, 0u) << "no audio manager heard the game";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PlayThrough, ALevelWhoseGameStandsStillEndsAsATimeoutOnceItsFramesAreSpent) {
    FreezingDriver frozen;
    AutoplayOptions options;
    options.maxSeconds = 5.0;
    options.driver = &frozen;
    EXPECT_EQ(Autoplay::Run(options, transcript_, Content()), kExitTimeout);
    EXPECT_NE(transcript_.str().find("] timeout after 1200 frames (20 s of driver time): the game clock stood at 0.00 "
                                     "of 5 s\n"),
              std::string::npos)
        << transcript_.str();
    EXPECT_NE(transcript_.str().find("\nresult timeout\n"), std::string::npos);
}

// A key the game starts to write under a new name, by a rename or a typo, leaves the players'
// stored value behind; a number of a composed key the older profile lacks is no new name.
TEST_F(PlayThrough, AFreshRoadWritesOnlyKeyNamesAnOlderProfileHolds) {
    ASSERT_EQ(PlayRoad(), 0) << transcript_.str();
    const std::set<std::string> written = test::OlderProfile::KeyFamilies(engine::Prefs().Entries());
    const std::set<std::string> known = test::OlderProfile::KeyFamilies(test::OlderProfile().store().Entries());
    std::vector<std::string> unknown;
    std::set_difference(written.begin(), written.end(), known.begin(), known.end(), std::back_inserter(unknown));
    EXPECT_EQ(unknown, std::vector<std::string>{});
}

}  // namespace
