// Replays recorded in-process: every one-byte change or cut of a file is reported as a damaged
// or cut-short replay rather than played or crashed on, and a replay played with a changed rule
// stops at the first state digest after the rule first mattered, naming what differs; the two
// states dumped there differ in the field the rule changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "bot/Autoplay.h"
#include "bot/ExitCodes.h"
#include "bot/ReplayError.h"
#include "bot/ReplayReader.h"
#include "bot/StateDiff.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempDir.h"
#include "support/FreshConstants.h"

namespace {

class ReplayTest : public ::testing::Test {
protected:
    // Level 1 of the first mode, seed 1, recorded; returns its transcript.
    std::string Record() {
        AutoplayOptions options;
        options.recordFile = File();
        options.program = "test";
        return Run(options, [] { GameContent::Register(); });
    }

    std::string Run(const AutoplayOptions& options, const std::function<void()>& content) {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        std::ostringstream transcript;
        status_ = Autoplay::Run(options, transcript, content);
        return transcript.str();
    }

    std::string File() const { return (dir_.Path() / "run.replay").string(); }

    std::string Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir dir_;
    int status_ = -1;
};

TEST_F(ReplayTest, EveryOneByteChangeOrCutOfTheFileIsReported) {
    Record();
    const std::string bytes = Bytes();
    ASSERT_NO_THROW(ReplayReader::FromBytes(bytes, "run.replay"));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] + 1);
        EXPECT_THROW(ReplayReader::FromBytes(changed, "run.replay"), ReplayError) << "byte " << at;
        EXPECT_THROW(ReplayReader::FromBytes(bytes.substr(0, at), "run.replay"), ReplayError) << "cut at " << at;
    }
}

// The rule a test build changes: every weapon of the player deals twice its damage, from the
// first frame it is held.
class DoubledDamage final : public engine::EngineSystem {
public:
    void FrameStep(double /*realSeconds*/) override {
        for (engine::WeaponUnit* weapon : engine::GameObject::FindObjectsOfType<engine::WeaponUnit>()) {
            if (doubled_.insert(weapon).second) weapon->damage *= 2.0f;
        }
    }

private:
    std::set<const engine::WeaponUnit*> doubled_;
};

void DoubleTheWeaponsDamage() {
    GameContent::Register();
    engine::Engine::Current().AddSystem(std::make_unique<DoubledDamage>());
}

TEST_F(ReplayTest, AChangedRuleStopsTheReplayAtTheFirstDigestAfterItMatteredAndSaysWhatDiffers) {
    const std::string recorded = Record();
    ASSERT_EQ(status_, 0);
    ReplayReader replay(File());
    AutoplayOptions options;
    options.replay = &replay;
    const std::string replayed = Run(options, DoubleTheWeaponsDamage);
    EXPECT_EQ(status_, kExitReplayParted) << replayed;
    // The first shot that struck a soldier is the first frame the rule mattered.
    const std::size_t firstHit = recorded.find("] hit marker");
    ASSERT_NE(firstHit, std::string::npos);
    const double hitSeconds = std::stod(recorded.substr(recorded.rfind('[', firstHit) + 1));
    const std::size_t line = replayed.rfind("] the game's state differs");
    ASSERT_NE(line, std::string::npos) << replayed;
    const std::string last = replayed.substr(line);
    const double partedSeconds = std::stod(replayed.substr(replayed.rfind('[', line) + 1));
    EXPECT_GE(partedSeconds, hitSeconds - 0.02) << last;
    EXPECT_LE(partedSeconds, hitSeconds + 1.0) << "a digest every 60 frames: " << last;
    EXPECT_NE(last.find("engine::NpcHealth"), std::string::npos) << last;
    // Up to the hit, the replay told what the run told.
    EXPECT_EQ(replayed.substr(0, firstHit), recorded.substr(0, firstHit));

    // The states at that frame, played by the rule as recorded and by the changed one, differ in
    // the struck soldier's hit points.
    const long frame = std::stol(last.substr(last.find("frame ") + 6));
    std::stringstream asRecorded;
    std::stringstream changed;
    for (auto [dump, content] : {std::pair{&asRecorded, std::function<void()>([] { GameContent::Register(); })},
                                 std::pair{&changed, std::function<void()>(DoubleTheWeaponsDamage)}}) {
        ReplayReader again(File());
        AutoplayOptions dumped;
        dumped.replay = &again;
        dumped.dumpFrame = frame;
        dumped.dump = dump;
        Run(dumped, content);
    }
    const auto lines = StateDiff::Between(asRecorded, changed, "recorded", "changed");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("engine::NpcHealth.hitPoints") != std::string::npos;
    })) << lines.front();
}

}  // namespace
