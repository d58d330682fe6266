// The window's mix over a bot's run of level 3, rendered from the engine's sources frame by
// frame as the window's sound would: the mounted gun and the soldiers' fire and steps, kills,
// and the arrival of the level-clear screen over the music; and over level 2 through its
// barrel's blast. No sample reaches full scale, the mix has no offset, and no voice starts or
// stops with a jump. Sounds come from their side of the camera, and the player's steps are heard
// only while it walks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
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
#include "platform/framework/ThrownGrenade.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/window/sound/VoiceMixer.h"
#include "platform/world/NpcBrain.h"
#include "player/FPSPlayer.h"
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

    std::set<std::string, std::less<>> heard;  // the clips that sounded in any frame

    // Notes the clips that sound now.
    void Note() {
        for (const engine::AudioSource* source : engine::AudioSystem::Current().sounding())
            source->ForEachSounding([this](const engine::AudioSource::Sounding& sounding) {
                if (!heard.contains(sounding.clip.name())) heard.insert(sounding.clip.name());
            });
    }
    bool Heard(std::string_view clip) const { return heard.contains(clip); }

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

// Stops every sounding source but `kept`.
void StopAllBut(const engine::AudioSource& kept) {
    const std::vector<engine::AudioSource*> sounding = engine::AudioSystem::Current().sounding();
    for (engine::AudioSource* source : sounding)
        if (source != &kept) source->Stop();
}

// A level driven by the bot at its frame rate, with the window's sound made from it.
class BotRunMix : public ::testing::Test {
protected:
    BotRunMix() {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        GameContent::Register();
        for (const auto& clip : SoundTable::Clips()) bank.Samples(*clip);
    }
    void Open(int level, AutoplayBot::Settings bot) {
        engine.AddSystem(std::make_unique<AutoplayBot>(bot));
        AutoplayLevelStart::Prepare(1, level);
        engine::SceneManager::LoadScene("DreamLand");
    }
    void SyncAndMix() {
        mixer.Sync(engine::AudioSystem::Current(), bank);
        mixer.Mix(buffer, 2);
    }

    static engine::EngineSettings BotFrames() {
        engine::EngineSettings settings;
        settings.frameSeconds = Autoplay::kFrameSeconds;
        return settings;
    }
    engine::Engine engine{BotFrames()};
    engine::SampleBank bank{kRate};
    engine::VoiceMixer mixer;
    std::vector<float> buffer =
        std::vector<float>(2 * static_cast<std::size_t>(std::lround(kRate * Autoplay::kFrameSeconds)));
};

TEST_F(BotRunMix, ALevelThreeRunToItsClearScreenNeverClipsDriftsOrJumps) {
    Open(3, {});
    MixFigures figures;
    double clearedAt = 0.0;
    engine.RunUntil(
        [&] {
            SyncAndMix();
            figures.Add(buffer);
            figures.Note();
            if (clearedAt == 0.0 && Started(Sounds::LevelComplete)) clearedAt = engine::Time::realtimeAsDouble();
            return clearedAt > 0.0 && engine::Time::realtimeAsDouble() > clearedAt + 2.0;
        },
        90.0);
    ASSERT_GT(clearedAt, 0.0) << "the bot did not clear the level";
    EXPECT_GE(Constants.enemiesKilled, 8);
    EXPECT_TRUE(figures.Heard(Sounds::RifleShot)) << "the mounted gun's fire";
    // The bot's every round strikes a soldier here; the level-two run has rounds on scenery.
    for (const std::string_view heard : {Sounds::Footstep, Sounds::BodyThud})
        EXPECT_TRUE(figures.Heard(heard)) << heard;
    EXPECT_LT(figures.peak, std::pow(10.0f, -1.0f / 20.0f)) << "below -1 dBFS";
    EXPECT_GT(figures.peak, 0.1f) << "something was heard";
    EXPECT_LT(std::abs(figures.mean()), 0.002);
    EXPECT_LT(figures.jump, 0.5f);
}

// Soldiers of the level walking in and shooting at a player who stands still: a soldier's steps
// and its shot are each heard from its side of the camera, louder on that side's channel.
TEST_F(BotRunMix, ASoldiersStepsAndShotAreHeardFromItsSideOfTheCamera) {
    AutoplayBot::Settings idle;
    idle.idle = true;
    idle.collect = false;
    Open(2, idle);
    engine.RunFor(0.5);
    engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>()->invulnerable = true;
    for (const std::string_view clip : {Sounds::Footstep, Sounds::EnemyShot}) {
        std::uint64_t serial = 0;
        float side = 0.0f;
        engine::AudioSource* soldier = nullptr;
        const auto offToOneSide = [&] {
            const engine::Transform& view = engine::Camera::main()->transform();
            for (engine::AudioSource* source : engine::AudioSystem::Current().sounding()) {
                if (!source->GetComponent<engine::NpcBrain>()) continue;
                const float across =
                    glm::dot(glm::normalize(source->transform().position() - view.position()), view.right());
                source->ForEachSounding([&](const engine::AudioSource::Sounding& sounding) {
                    if (sounding.clip.name() != clip || std::abs(across) < 0.2f) return;
                    serial = sounding.serial;
                    side = across;
                    soldier = source;
                });
            }
            return soldier != nullptr;
        };
        ASSERT_TRUE(engine.RunUntil(offToOneSide, 60.0)) << "no soldier off to one side sounded " << clip;
        mixer.Sync(engine::AudioSystem::Current(), bank);
        const auto voice = mixer.voice(serial);
        ASSERT_TRUE(voice) << clip;
        EXPECT_NEAR(voice->pan, side, 0.01f) << clip;
        // The sound alone: the music and every other source are silenced.
        const float music = engine::AudioSystem::Current().busVolume(engine::AudioBus::Music);
        engine::AudioSystem::Current().SetBusVolume(engine::AudioBus::Music, 0.0f);
        StopAllBut(*soldier);
        float left = 0.0f;
        float right = 0.0f;
        for (int i = 0; i < 3; ++i) {
            SyncAndMix();
            for (std::size_t s = 0; s + 1 < buffer.size(); s += 2) {
                left += buffer[s] * buffer[s];
                right += buffer[s + 1] * buffer[s + 1];
            }
        }
        EXPECT_GT(left + right, 0.0f) << clip;
        EXPECT_GT(side < 0.0f ? left : right, 2.0f * (side < 0.0f ? right : left)) << clip;
        engine::AudioSystem::Current().SetBusVolume(engine::AudioBus::Music, music);
    }
}

// A level-two run through its barrel's blast, with the soldiers' steps and the rounds' cracks
// and thuds over the fire: the blast stays below full scale, and no voice starts or stops with
// a jump.
TEST_F(BotRunMix, ALevelTwoRunThroughItsBarrelsBlastNeverClipsOrJumps) {
    Open(2, {});
    MixFigures figures;
    double blastAt = 0.0;
    float blastPeak = 0.0f;
    engine.RunUntil(
        [&] {
            SyncAndMix();
            figures.Add(buffer);
            figures.Note();
            if (blastAt == 0.0 && Started(Sounds::Explosion)) blastAt = engine::Time::realtimeAsDouble();
            if (blastAt > 0.0)
                for (const float sample : buffer) blastPeak = std::max(blastPeak, std::abs(sample));
            return blastAt > 0.0 && engine::Time::realtimeAsDouble() > blastAt + 2.0;
        },
        120.0);
    ASSERT_GT(blastAt, 0.0) << "the barrel did not blow";
    for (const std::string_view heard : {Sounds::Footstep, Sounds::BulletCrack, Sounds::BodyThud})
        EXPECT_TRUE(figures.Heard(heard)) << heard;
    EXPECT_GT(blastPeak, 0.3f) << "the blast was heard";
    EXPECT_LT(figures.peak, std::pow(10.0f, -1.0f / 20.0f)) << "below -1 dBFS";
    EXPECT_LT(std::abs(figures.mean()), 0.002);
    EXPECT_LT(figures.jump, 0.5f);
}

// The player stands, walks forward on the stick and stands again, with the music off and before
// the first soldier comes: its steps are heard only while it walks, and well under its gunfire.
TEST_F(BotRunMix, ThePlayersStepsAreHeardWhileItWalksAndNotWhileItStands) {
    AutoplayBot::Settings idle;
    idle.idle = true;
    idle.collect = false;
    Open(2, idle);
    engine.RunFor(0.8);
    engine::AudioSystem::Current().SetBusVolume(engine::AudioBus::Music, 0.0f);
    const auto mixOver = [this](double seconds) {
        MixFigures figures;
        engine.RunUntil(
            [&] {
                SyncAndMix();
                figures.Add(buffer);
                return false;
            },
            seconds);
        return figures.peak;
    };
    const float standing = mixOver(0.8);
    engine::InputSystem::Current().SetMoveStick(engine::Vector2(-1.0f, 0.0f));  // clear of the pickup ahead
    const float walking = mixOver(1.2);
    engine::InputSystem::Current().SetMoveStick(engine::Vector2(0.0f, 0.0f));
    mixOver(0.3);
    const float stopped = mixOver(0.8);
    engine::InputSystem::Current().TapAction(engine::InputAction::Fire);
    const float firing = mixOver(0.3);
    ASSERT_EQ(Constants.enemiesSpawned, 0) << "no soldier was there to be heard";
    EXPECT_LT(standing, 1e-4f);
    EXPECT_GT(walking, 0.01f);
    EXPECT_LT(stopped, 1e-4f);
    EXPECT_LT(walking, 0.5f * firing) << "steps are quieter than gunfire";
}

// Two grenades going off at the player's feet over the music and the player's own fire: the
// limiter holds the mix below full scale, however loud it is.
TEST_F(BotRunMix, TwoBlastsAtThePlayersFeetStayBelowFullScale) {
    AutoplayBot::Settings idle;
    idle.idle = true;
    idle.collect = false;
    Open(2, idle);
    engine.RunFor(1.0);
    engine::Blast harmless;
    harmless.damage = 0.0f;
    harmless.force = 0.0f;
    const engine::Vector3 feet = engine::GameObject::FindWithTag("Player")->transform().position();
    for (int i = 0; i < 2; ++i) engine::ThrownGrenade::Launch(feet, engine::Vector3(0.0f), 0.1f, harmless);
    engine::InputSystem::Current().TapAction(engine::InputAction::Fire);
    MixFigures figures;
    engine.RunUntil(
        [&] {
            SyncAndMix();
            figures.Add(buffer);
            return false;
        },
        1.5);
    ASSERT_TRUE(Started(Sounds::Explosion));
    EXPECT_GT(figures.peak, 0.6f) << "loud enough to need the limiter";
    EXPECT_LT(figures.peak, std::pow(10.0f, -1.0f / 20.0f)) << "below -1 dBFS";
    EXPECT_LT(figures.jump, 0.5f);
}

}  // namespace
