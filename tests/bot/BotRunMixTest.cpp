// The window's mix over a bot's run of level 3, rendered from the engine's sources frame by
// frame as the window's sound would: the mounted gun and the soldiers' fire, kills, and the
// arrival of the level-clear screen over the music. No sample reaches full scale, the mix has
// no offset, and no voice starts or stops with a jump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bot/Autoplay.h"
#include "bot/AutoplayBot.h"
#include "bot/AutoplayLevelStart.h"
#include "content/GameContent.h"
#include "content/SoundTable.h"
#include "device/SoundNames.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/window/sound/VoiceMixer.h"
#include "profile/Constants.h"
#include "support/FreshConstants.h"

namespace {

constexpr int kRate = 48000;

// What the mix held, channel by channel.
struct MixFigures {
    double sum = 0.0;
    std::size_t samples = 0;
    float peak = 0.0f;
    float jump = 0.0f;  // the largest step between neighbouring samples of one channel
    float last[2] = {0.0f, 0.0f};

    void Add(const std::vector<float>& stereo) {
        for (std::size_t i = 0; i < stereo.size(); ++i) {
            const float sample = stereo[i];
            float& previous = last[i % 2];
            sum += sample;
            peak = std::max(peak, std::abs(sample));
            jump = std::max(jump, std::abs(sample - previous));
            previous = sample;
        }
        samples += stereo.size();
    }
    double mean() const { return samples > 0 ? sum / static_cast<double>(samples) : 0.0; }
};

bool Started(std::string_view clip) {
    const auto& started = engine::AudioSystem::Current().started();
    return std::ranges::any_of(started, [clip](const engine::AudioPlay& play) { return play.clip == clip; });
}

TEST(BotRunMix, ALevelThreeRunToItsClearScreenNeverClipsDriftsOrJumps) {
    engine::EngineSettings settings;
    settings.frameSeconds = Autoplay::kFrameSeconds;
    engine::Engine engine(settings);
    test::ResetConstants();
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine.AddSystem(std::make_unique<AutoplayBot>(AutoplayBot::Settings{}));
    GameContent::Register();
    engine::SampleBank bank(kRate);
    for (const auto& clip : SoundTable::Clips()) bank.Samples(*clip);
    engine::VoiceMixer mixer;
    std::vector<float> buffer(2 * static_cast<std::size_t>(std::lround(kRate * Autoplay::kFrameSeconds)));
    MixFigures figures;
    AutoplayLevelStart::Prepare(1, 3);
    engine::SceneManager::LoadScene("DreamLand");
    double clearedAt = 0.0;
    engine.RunUntil(
        [&] {
            mixer.Sync(engine::AudioSystem::Current(), bank);
            mixer.Mix(buffer, 2);
            figures.Add(buffer);
            if (clearedAt == 0.0 && Started(Sounds::LevelComplete)) clearedAt = engine::Time::realtimeAsDouble();
            return clearedAt > 0.0 && engine::Time::realtimeAsDouble() > clearedAt + 2.0;
        },
        90.0);
    ASSERT_GT(clearedAt, 0.0) << "the bot did not clear the level";
    EXPECT_GE(Constants.enemiesKilled, 8);
    EXPECT_TRUE(Started(Sounds::RifleShot)) << "the mounted gun's fire";
    EXPECT_LT(figures.peak, std::pow(10.0f, -1.0f / 20.0f)) << "below -1 dBFS";
    EXPECT_GT(figures.peak, 0.1f) << "something was heard";
    EXPECT_LT(std::abs(figures.mean()), 0.002);
    EXPECT_LT(figures.jump, 0.5f);
}

}  // namespace
