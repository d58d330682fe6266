// The window's sound on SDL's dummy audio driver (no sound card), an audio driver that does not
// exist, and the allocations of a steady frame's voice work.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/log/Debug.h"
#include "platform/window/sound/WindowSound.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Music() {
    return AudioClip::Create("music", 95.0f,
                             SoundRecipe{.hz = 220.0f, .notes = {0, 4, 7, 12}, .noteCount = 4, .noteSeconds = 0.25f});
}

AudioSource& Speaker(std::shared_ptr<const AudioClip> clip) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = true;
    return *source;
}

std::uint64_t SerialOf(const AudioSource& source) {
    std::uint64_t serial = 0;
    source.ForEachSounding([&](const AudioSource::Sounding& s) { serial = s.serial; });
    return serial;
}

TEST(WindowSound, OnTheDummyDriverTheDevicePlaysWhatTheEngineSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    const auto music = Music();
    WindowSound sound({music});
    ASSERT_TRUE(sound.Open());
    EXPECT_GT(sound.rate(), 0);
    EXPECT_GT(sound.channels(), 0);
    AudioSource& speaker = Speaker(music);
    speaker.Play();
    engine.Step(1.0 / 120.0);
    sound.Update();
    const std::uint64_t serial = SerialOf(speaker);
    // The dummy driver pulls buffers in real time on its own thread.
    for (int i = 0; i < 200 && sound.mixer().voice(serial)->position == 0.0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(sound.mixer().voice(serial)->position, 0.0);

    sound.Close();
    EXPECT_FALSE(sound.isOpen());
    EXPECT_EQ(sound.mixer().voiceCount(), 0u);
    sound.Update();  // closed: nothing happens
    EXPECT_EQ(sound.mixer().voiceCount(), 0u);
}

TEST(WindowSound, WithoutAnAudioDeviceOpenFailsWithOneLogLineAndTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine engine;
    const LogCapture log;
    WindowSound sound({Music()});
    EXPECT_FALSE(sound.Open());
    EXPECT_EQ(log.Lines().size(), 1u);
    Speaker(Music()).Play();
    engine.Step(1.0 / 120.0);
    sound.Update();
    EXPECT_EQ(sound.mixer().voiceCount(), 0u);
}

// A steady frame: the engine steps, the voices sync and a buffer mixes, with forty sources
// sounding music and one-shots; nothing allocates, malloc included.
TEST(WindowSound, ASteadyFrameOfVoiceWorkAllocatesNothing) {
    Engine engine;
    SampleBank bank(48000);
    VoiceMixer mixer;
    const auto music = Music();
    const auto shot = AudioClip::Create("shot", 30.0f, SoundRecipe{.noise = 1.0f, .decay = 0.05f});
    for (int i = 0; i < 40; ++i) {
        AudioSource& speaker = Speaker(music);
        speaker.pitch = 0.5f + 0.02f * static_cast<float>(i);
        speaker.Play();
        speaker.PlayOneShot(shot);
    }
    std::vector<float> buffer(2 * 512);
    const auto frame = [&] {
        engine.Step(1.0 / 120.0);
        mixer.Sync(AudioSystem::Current(), bank);
        mixer.Mix(buffer, 2);
    };
    frame();
    EXPECT_EQ(mixer.voiceCount(), 80u);
    EXPECT_EQ(test::AllocationsDuring([&] {
                  for (int i = 0; i < 240; ++i) frame();
              }),
              0);
}

}  // namespace
