// The window's voices follow the engine's sources: what starts, stops, restarts, layers, and
// the volume and pitch it plays at. The mix is called by hand, so no sound card is needed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/window/sound/VoiceMixer.h"

using namespace engine;

namespace {

constexpr int kRate = 8000;
constexpr std::size_t kBuffer = 1024;  // frames a mix renders

// A steady tone: every buffer of it is equally loud.
SoundRecipe Hum() { return {.hz = 400.0f, .attack = 0.001f}; }

class VoiceMixerTest : public ::testing::Test {
protected:
    Engine engine;
    SampleBank bank{kRate};
    VoiceMixer mixer;
    std::shared_ptr<const AudioClip> hum = AudioClip::Create("hum", 1.0f, Hum());
    std::shared_ptr<const AudioClip> blip = AudioClip::Create("blip", 0.1f, Hum());

    AudioSource& Speaker(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = loop;
        return *source;
    }
    // The serial numbers of what `source` sounds now, its own clip first.
    static std::vector<std::uint64_t> Serials(const AudioSource& source) {
        std::vector<std::uint64_t> serials;
        source.ForEachSounding([&](const AudioSource::Sounding& s) { serials.push_back(s.serial); });
        return serials;
    }
    // Syncs with the engine and mixes one buffer; returns its root-mean-square level.
    float SyncAndMix(int channels = 1) {
        mixer.Sync(AudioSystem::Current(), bank);
        return Mix(channels);
    }
    float Mix(int channels = 1) {
        std::vector<float> out(kBuffer * static_cast<std::size_t>(channels), 1.0f);
        mixer.Mix(out, channels);
        double sum = 0.0;
        for (const float sample : out) sum += double{sample} * sample;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
    }
};

TEST_F(VoiceMixerTest, ASoundTheEngineStartsIsHeardAndAStoppedSourceFadesOutOverOneBuffer) {
    AudioSource& speaker = Speaker(hum);
    EXPECT_EQ(SyncAndMix(), 0.0f) << "nothing plays yet (and the buffer is cleared)";
    speaker.Play();
    EXPECT_GT(SyncAndMix(2), 0.1f);
    EXPECT_EQ(mixer.voiceCount(), 1u);

    speaker.Stop();
    EXPECT_GT(SyncAndMix(), 0.0f) << "the fade-out buffer";
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(SyncAndMix(), 0.0f);
}

TEST_F(VoiceMixerTest, AVoiceStartsWhereTheEngineHasGotToAndAClipWithoutARecipeIsSilent) {
    AudioSource& speaker = Speaker(hum);
    AudioSource& unmade = Speaker(AudioClip::Create("unmade", 1.0f));
    speaker.Play();
    unmade.Play();
    engine.RunFor(0.25);
    mixer.Sync(AudioSystem::Current(), bank);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    const auto voice = mixer.voice(Serials(speaker).at(0));
    ASSERT_TRUE(voice);
    EXPECT_NEAR(voice->position, speaker.time() * kRate, 1.0);
}

TEST_F(VoiceMixerTest, TheSourcesVolumeAndPitchApplyAndFollowChanges) {
    struct Case {
        float volume;
        float pitch;
        float level;    // of the steady hum at full volume
        float advance;  // frames of the clip per frame of output
    };
    const Case cases[] = {{1.0f, 1.0f, 1.0f, 1.0f},   {0.5f, 1.0f, 0.5f, 1.0f},
                          {0.0f, 1.0f, 0.0f, 1.0f},   {1.0f, 2.0f, 1.0f, 2.0f},
                          {1.0f, 0.35f, 1.0f, 0.35f}, {1.0f, 0.0f, 0.0f, 0.0f},
                          {-1.0f, -1.0f, 0.0f, 0.0f}, {3.0f, 100.0f, 1.0f, VoiceMixer::kMaxPitch}};
    AudioSource& reference = Speaker(hum, true);
    reference.Play();
    SyncAndMix();
    const float full = SyncAndMix();
    reference.Stop();
    SyncAndMix();
    for (const Case& c : cases) {
        AudioSource& speaker = Speaker(hum, true);
        speaker.Play();
        SyncAndMix();
        speaker.volume = c.volume;  // changed while it plays: the next buffer moves to it
        speaker.pitch = c.pitch;
        SyncAndMix();
        const double before = mixer.voice(Serials(speaker).at(0))->position;
        const float level = Mix();
        const double after = mixer.voice(Serials(speaker).at(0))->position;
        // A held voice (pitch 0) repeats the one sample it stopped on: only a moving voice's level
        // is compared.
        if (c.advance > 0.0f) {
            EXPECT_NEAR(level, full * c.level, 0.02f) << c.volume << " " << c.pitch;
        }
        const double advanced = std::fmod(after - before + kRate, kRate);  // the hum loops every kRate samples
        EXPECT_NEAR(advanced, kBuffer * c.advance, 1e-3) << c.volume << " " << c.pitch;
        speaker.Stop();
        SyncAndMix();
    }
}

TEST_F(VoiceMixerTest, APositionalSourceFadesWithItsDistanceFromTheMainCamera) {
    GameObject* camera = GameObject::Create("camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();
    camera->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    struct Case {
        float blend;
        float distance;
        float gain;
    };
    const Case cases[] = {{0.0f, 10.0f, 1.0f},
                          {1.0f, 0.5f, 1.0f},
                          {1.0f, 10.0f, 0.1f},
                          {0.5f, 10.0f, 0.55f},
                          {1.0f, 1000.0f, 1.0f / 500.0f}};
    for (const Case& c : cases) {
        AudioSource& speaker = Speaker(hum);
        speaker.spatialBlend = c.blend;  // minimum distance 1, maximum 500
        speaker.transform().SetPosition(Vector3(c.distance, 1.0f, 0.0f));
        speaker.Play();
        mixer.Sync(AudioSystem::Current(), bank);
        EXPECT_NEAR(mixer.voice(Serials(speaker).at(0))->gain, c.gain, 1e-5) << c.blend << " at " << c.distance;
        speaker.Stop();
        SyncAndMix();
    }
}

// The player's volumes: the master one times the bus's, whatever the source's own volume is.
TEST_F(VoiceMixerTest, TheMasterAndBusVolumesScaleEverySourceOnTheirBus) {
    AudioSource& music = Speaker(hum, true);
    music.bus = AudioBus::Music;
    music.volume = 0.8f;
    AudioSource& effect = Speaker(hum, true);
    music.Play();
    effect.Play();
    AudioSystem& system = AudioSystem::Current();
    system.SetMasterVolume(0.5f);
    system.SetBusVolume(AudioBus::Music, 0.5f);
    system.SetBusVolume(AudioBus::Effects, 2.0f);  // clamped to full
    mixer.Sync(system, bank);
    EXPECT_NEAR(mixer.voice(Serials(music).at(0))->gain, 0.8f * 0.25f, 1e-5);
    EXPECT_NEAR(mixer.voice(Serials(effect).at(0))->gain, 0.5f, 1e-5);

    system.SetMasterVolume(std::nanf(""));  // not a number: full volume
    SyncAndMix();                           // the voice moves to its new gain over the buffer
    EXPECT_NEAR(mixer.voice(Serials(effect).at(0))->gain, 1.0f, 1e-5);
}

TEST_F(VoiceMixerTest, AOneShotLayersOverTheClipAndEndsOnItsOwn) {
    AudioSource& speaker = Speaker(hum, true);
    speaker.Play();
    speaker.PlayOneShot(blip, 0.5f);
    SyncAndMix();
    EXPECT_EQ(mixer.voiceCount(), 2u);
    engine.RunFor(0.2);  // the blip has ended in the engine
    SyncAndMix();
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_TRUE(mixer.voice(Serials(speaker).at(0)));
}

TEST_F(VoiceMixerTest, ARestartIsANewVoiceFromTheStart) {
    AudioSource& speaker = Speaker(hum);
    speaker.Play();
    engine.RunFor(0.5);
    SyncAndMix();
    const std::uint64_t first = Serials(speaker).at(0);
    speaker.Play();
    const std::uint64_t second = Serials(speaker).at(0);
    ASSERT_NE(first, second);
    mixer.Sync(AudioSystem::Current(), bank);
    EXPECT_EQ(mixer.voice(second)->position, 0.0);
    Mix();
    EXPECT_FALSE(mixer.voice(first)) << "the old voice faded out";
}

TEST_F(VoiceMixerTest, AClipThatEndsOnTheDeviceFirstStaysSilentAndALoopWraps) {
    AudioSource& once = Speaker(blip);
    AudioSource& looped = Speaker(blip, true);
    once.Play();
    looped.Play();
    SyncAndMix();  // a buffer is longer than the blip's 800 samples
    const auto ended = mixer.voice(Serials(once).at(0));
    ASSERT_TRUE(ended) << "the engine still sounds it (it was not stepped)";
    EXPECT_TRUE(ended->ended);
    const auto wrapped = mixer.voice(Serials(looped).at(0));
    EXPECT_FALSE(wrapped->ended);
    EXPECT_NEAR(wrapped->position, kBuffer - 800.0, 1e-6);
    looped.Stop();
    SyncAndMix();
    EXPECT_EQ(SyncAndMix(), 0.0f) << "the ended clip does not start again";
}

TEST_F(VoiceMixerTest, SoundsBeyondTheVoiceTableAreDroppedAndHeardOnceASlotFrees) {
    std::vector<AudioSource*> speakers;
    for (std::size_t i = 0; i <= VoiceMixer::kMaxVoices; ++i) {
        speakers.push_back(&Speaker(hum, true));
        speakers.back()->Play();
    }
    SyncAndMix();
    EXPECT_EQ(mixer.voiceCount(), VoiceMixer::kMaxVoices);
    EXPECT_FALSE(mixer.voice(Serials(*speakers.back()).at(0)));
    speakers.front()->Stop();
    SyncAndMix();
    SyncAndMix();
    EXPECT_TRUE(mixer.voice(Serials(*speakers.back()).at(0)));
}

}  // namespace
