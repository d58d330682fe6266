// The window's voices follow the engine's sources: what starts, stops, restarts, layers, the
// volume and pitch it plays at and where it is heard from; the mix fades every start and stop,
// limits its sum and holds a frozen sound silent. The mix is called by hand, so no sound card
// is needed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/window/sound/VoiceMixer.h"

using namespace engine;

namespace {

// Also the length of the one-second hum in samples, so positions in the clip run from 0 up to
// 8000.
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
    // Mixes one stereo buffer; returns the root-mean-square level of its left and right channels.
    std::pair<float, float> ChannelLevels() {
        std::vector<float> out(kBuffer * 2);
        mixer.Mix(out, 2);
        double left = 0.0;
        double right = 0.0;
        for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
            left += double{out[i]} * out[i];
            right += double{out[i + 1]} * out[i + 1];
        }
        return {static_cast<float>(std::sqrt(left / kBuffer)), static_cast<float>(std::sqrt(right / kBuffer))};
    }
    float Mix(int channels = 1) {
        std::vector<float> out(kBuffer * static_cast<std::size_t>(channels), 1.0f);
        mixer.Mix(out, channels);
        double sum = 0.0;
        for (const float sample : out) sum += double{sample} * sample;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
    }
};

TEST_F(VoiceMixerTest, ASoundTheEngineStartsIsHeardAndAStoppedSourceFadesOut) {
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
    // Both sources sound in the engine, but the clip without a recipe gets no voice.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    const auto voice = mixer.voice(Serials(speaker).at(0));
    ASSERT_TRUE(voice);
    // Positions count samples of the clip: 0.25 seconds at 8000 per second is about 2000. The
    // tolerance is one sample.
    EXPECT_NEAR(voice->position, speaker.time() * kRate, 1.0);
}

TEST_F(VoiceMixerTest, TheSourcesVolumeAndPitchApplyAndFollowChanges) {
    struct Case {
        float volume;
        float pitch;
        float level;    // of the steady hum at full volume
        float advance;  // frames of the clip per frame of output
    };
    // The last two rows go out of range: negative volume and pitch act as 0, volume 3 acts as 1,
    // and pitch 100 is held to kMaxPitch.
    const Case cases[] = {{1.0f, 1.0f, 1.0f, 1.0f},   {0.5f, 1.0f, 0.5f, 1.0f},
                          {0.0f, 1.0f, 0.0f, 1.0f},   {1.0f, 2.0f, 1.0f, 2.0f},
                          {1.0f, 0.35f, 1.0f, 0.35f}, {1.0f, 0.0f, 0.0f, 0.0f},
                          {-1.0f, -1.0f, 0.0f, 0.0f}, {3.0f, 100.0f, 1.0f, VoiceMixer::kMaxPitch}};
    AudioSource& reference = Speaker(hum, true);
    reference.Play();
    SyncAndMix();
    // Measures the second buffer, since the first contains the start of the sound and is not
    // steady yet.
    const float full = SyncAndMix();
    reference.Stop();
    // Lets the reference fade out completely, so that it adds nothing to the levels measured
    // below.
    SyncAndMix();
    for (const Case& c : cases) {
        AudioSource& speaker = Speaker(hum, true);
        speaker.Play();
        SyncAndMix();
        speaker.volume = c.volume;  // changed while it plays: the next buffer moves to it
        speaker.pitch = c.pitch;
        // This buffer glides from the old settings to the new ones. Only the buffer after it plays
        // at the new values throughout, and that is the one measured.
        SyncAndMix();
        const double before = mixer.voice(Serials(speaker).at(0))->position;
        // Mix without Sync, so exactly one buffer passes between the two positions.
        const float level = Mix();
        const double after = mixer.voice(Serials(speaker).at(0))->position;
        // A held voice (pitch 0) repeats the one sample it stopped on: only a moving voice's level
        // is compared.
        if (c.advance > 0.0f) {
            EXPECT_NEAR(level, full * c.level, 0.02f) << c.volume << " " << c.pitch;
        }
        // Adding kRate keeps the difference positive after a wrap: at pitch 2, going from 7000 to
        // 1048 gives 1048 - 7000 + 8000 = 2048, which is 1024 * 2. This works only while a buffer
        // advances by less than one loop.
        const double advanced = std::fmod(after - before + kRate, kRate);  // the hum loops every kRate samples
        EXPECT_NEAR(advanced, kBuffer * c.advance, 1e-3) << c.volume << " " << c.pitch;
        speaker.Stop();
        SyncAndMix();
    }
}

// The listener is the main camera: a positional source is full within 2 m, fades with
// distance to silence at 60 m, and is panned by where it stands to the camera's side, in the
// mix itself (equal power: the left and right levels follow the cosine and sine of the pan).
TEST_F(VoiceMixerTest, APositionalSourceIsPannedAndFadedByWhereItStandsFromTheListener) {
    GameObject* camera = GameObject::Create("camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>();
    camera->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    struct Case {
        float blend;
        Vector3 offset;  // from the camera
        float yawDegrees;
        float gain;
        float pan;
    };
    const float full = 0.8f / std::numbers::sqrt2_v<float> * VoiceMixer::kHeadroom;  // the hum's level, one side
    const float tenMetres = 0.2f * 50.0f / 58.0f;  // 2 m over 10 m, tapered over 2 to 60 m
    const Case cases[] = {{0.0f, {10.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 0.0f},
                          {1.0f, {1.5f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f},
                          {1.0f, {-10.0f, 0.0f, 0.0f}, 0.0f, tenMetres, -1.0f},
                          {1.0f, {0.0f, 0.0f, 10.0f}, 0.0f, tenMetres, 0.0f},
                          {1.0f, {10.0f, 0.0f, 0.0f}, 180.0f, tenMetres, -1.0f},  // turned round
                          {0.5f, {10.0f, 0.0f, 0.0f}, 0.0f, 0.5f + 0.5f * tenMetres, 0.5f},
                          {1.0f, {100.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        camera->transform().SetRotation(glm::angleAxis(glm::radians(c.yawDegrees), Vector3(0.0f, 1.0f, 0.0f)));
        AudioSource& speaker = Speaker(hum, true);
        speaker.spatialBlend = c.blend;  // minimum distance 1, maximum 500
        speaker.transform().SetPosition(camera->transform().position() + c.offset);
        speaker.Play();
        SyncAndMix(2);
        const auto voice = mixer.voice(Serials(speaker).at(0));
        EXPECT_NEAR(voice->gain, c.gain, 1e-5) << c.blend << " at " << c.offset.x << ", " << c.offset.z;
        EXPECT_NEAR(voice->pan, c.pan, 1e-5) << c.blend << " at " << c.offset.x << ", " << c.offset.z;
        const auto [left, right] = ChannelLevels();
        const float angle = (c.pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        EXPECT_NEAR(left, full * c.gain * std::cos(angle), 0.01f) << "left, at " << c.offset.x;
        EXPECT_NEAR(right, full * c.gain * std::sin(angle), 0.01f) << "right, at " << c.offset.x;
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
    // The blip's 800 samples fit in the buffer just mixed, yet its voice is still counted, because
    // the engine has not moved on and still sounds it.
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
    // Play on a source that is already playing starts over under a new serial number. The mixer
    // tells voices apart by that number, so it treats this as a different sound.
    speaker.Play();
    const std::uint64_t second = Serials(speaker).at(0);
    ASSERT_NE(first, second);
    mixer.Sync(AudioSystem::Current(), bank);
    // Read before mixing, as a mix would move the voice on from 0.
    EXPECT_EQ(mixer.voice(second)->position, 0.0);
    // One buffer is enough for the replaced voice to fade out and leave.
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
    // The voice is kept and marked as ended while the engine still sounds the clip. Without it,
    // the next Sync would find a sound with no voice and start the clip again.
    EXPECT_TRUE(ended->ended);
    const auto wrapped = mixer.voice(Serials(looped).at(0));
    EXPECT_FALSE(wrapped->ended);
    // 1024 frames into a loop of 800 samples leaves the position at 224.
    EXPECT_NEAR(wrapped->position, kBuffer - 800.0, 1e-6);
    looped.Stop();
    // Takes up the fade-out of the looped voice, so the next buffer can hold only the ended one.
    SyncAndMix();
    EXPECT_EQ(SyncAndMix(), 0.0f) << "the ended clip does not start again";
}

TEST_F(VoiceMixerTest, SoundsBeyondTheVoiceTableAreDroppedAndHeardOnceASlotFrees) {
    std::vector<AudioSource*> speakers;
    // The <= makes one speaker more than there are voices, and the last one started goes without.
    for (std::size_t i = 0; i <= VoiceMixer::kMaxVoices; ++i) {
        speakers.push_back(&Speaker(hum, true));
        speakers.back()->Play();
    }
    SyncAndMix();
    EXPECT_EQ(mixer.voiceCount(), VoiceMixer::kMaxVoices);
    EXPECT_FALSE(mixer.voice(Serials(*speakers.back()).at(0)));
    speakers.front()->Stop();
    // The stopped voice keeps its slot while it fades out in this buffer. The slot is free only
    // for the second Sync, which then picks up the waiting sound.
    SyncAndMix();
    SyncAndMix();
    EXPECT_TRUE(mixer.voice(Serials(*speakers.back()).at(0)));
}

// A low sine, whose own neighbouring samples differ little: started part-way through (where
// the engine has got to), restarted and stopped mid-wave, it never jumps, because every voice
// fades in and out over a few milliseconds.
TEST_F(VoiceMixerTest, EveryStartRestartAndStopFadesSoNeighbouringSamplesNeverJump) {
    AudioSource& speaker = Speaker(AudioClip::Create("low", 2.0f, SoundRecipe{.hz = 100.0f, .attack = 0.001f}), true);
    std::vector<float> heard;
    const auto mix = [&] {
        mixer.Sync(AudioSystem::Current(), bank);
        std::vector<float> out(kBuffer);
        mixer.Mix(out, 1);
        heard.insert(heard.end(), out.begin(), out.end());
    };
    mix();
    speaker.Play();
    engine.RunFor(0.0125);  // a quarter into a wave: the voice starts near its peak
    mix();
    engine.RunFor(0.1);
    speaker.Play();
    mix();
    engine.RunFor(0.1);
    mix();
    speaker.Stop();
    mix();
    mix();
    float jump = 0.0f;
    float loudest = 0.0f;
    for (std::size_t i = 1; i < heard.size(); ++i) {
        jump = std::max(jump, std::abs(heard[i] - heard[i - 1]));
        loudest = std::max(loudest, std::abs(heard[i]));
    }
    EXPECT_GT(loudest, 0.3f);
    EXPECT_LT(jump, 0.06f) << "the wave's own steps are under 0.04";
    EXPECT_EQ(heard.back(), 0.0f);
}

// Sixty loud hums at once: the limiter keeps every sample below -1 dBFS by turning the sum down
// (a clipper would flatten it: nearly every sample would sit at the ceiling), and a quiet
// sound after them is heard at its own level again once the limiter has let go.
TEST_F(VoiceMixerTest, ALoudSumStaysBelowFullScaleAndTheLimiterLetsGoAfter) {
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(&Speaker(hum, true));
        crowd.back()->Play();
    }
    float peak = 0.0f;
    int atCeiling = 0;
    for (int i = 0; i < 4; ++i) {
        mixer.Sync(AudioSystem::Current(), bank);
        std::vector<float> out(kBuffer * 2);
        mixer.Mix(out, 2);
        for (const float sample : out) {
            peak = std::max(peak, std::abs(sample));
            if (std::abs(sample) > VoiceMixer::kCeiling - 1e-3f) ++atCeiling;
        }
    }
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(atCeiling, static_cast<int>(4 * kBuffer)) << "of " << 8 * kBuffer;
    EXPECT_LT(peak, std::pow(10.0f, -1.0f / 20.0f));
    for (AudioSource* source : crowd) source->Stop();
    AudioSource& alone = Speaker(hum, true);
    alone.volume = 0.5f;
    alone.Play();
    for (int i = 0; i < 4; ++i) SyncAndMix();
    EXPECT_NEAR(SyncAndMix(), 0.5f * 0.8f / std::numbers::sqrt2_v<float> * VoiceMixer::kHeadroom, 0.01f);
}

// The pause screen's time scale reaches a sound as a pitch of 0.0001: a sound started then
// waits silent at its start (no sample held into an offset) and plays once time runs.
TEST_F(VoiceMixerTest, ASoundStartedWhileTheGameIsFrozenWaitsSilentUntilTimeRuns) {
    AudioSource& speaker = Speaker(hum, true);
    speaker.pitch = 0.0001f;
    speaker.Play();
    EXPECT_EQ(SyncAndMix(2), 0.0f);
    EXPECT_EQ(SyncAndMix(2), 0.0f);
    EXPECT_EQ(mixer.voice(Serials(speaker).at(0))->position, 0.0);
    speaker.pitch = 1.0f;
    SyncAndMix(2);
    EXPECT_GT(SyncAndMix(2), 0.15f);
    EXPECT_GT(mixer.voice(Serials(speaker).at(0))->position, kBuffer);
}

}  // namespace
