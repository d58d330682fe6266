/*
 * Tests audio sources on an engine stepped in 0.1 s frames, without real sound output. A source is
 * started, time is stepped, and the tests read its position and playing state, while the audio
 * system keeps a list of started sounds and a count of those sounding. Clips and one-shots are
 * followed through looping, stopping, deactivation, destruction and missing or malformed input.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/log/Debug.h"

using namespace engine;

namespace {

constexpr double kFrame = 0.1;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* MakeSource(std::string clipName, float length) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = AudioClip::Create(std::move(clipName), length);
        return source;
    }
    // Frames stepped until the source falls silent (bounded).
    int FramesUntilSilent(const AudioSource& source) {
        int frames = 0;
        // The cap keeps a source that does not end from hanging the test; it returns 1000, which
        // matches no expected count.
        while (source.isPlaying() && frames < 1000) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    Engine engine{EngineSettings{.frameSeconds = kFrame}};
};

// The expected frames are length / pitch / 0.1 rounded up, and at least 1. For example, 1 s at
// pitch 0.5 lasts 2 s, or 20 frames, and 0.25 s needs 3. The time scale has no part in it.
struct LengthCase {
    float length;
    float pitch;
    float timeScale;
    int frames;  // of kFrame real seconds
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchInRealTime) {
    const LengthCase cases[] = {
        {1.0f, 1.0f, 1.0f, 10}, {1.0f, 2.0f, 1.0f, 5},
        {1.0f, 0.5f, 1.0f, 20}, {1.0f, 1.0f, 0.0001f, 10},  // a frozen game clock does not hold sounds
        {0.25f, 1.0f, 1.0f, 3},                             // ends on the first frame at or past its end
        {0.0f, 1.0f, 1.0f, 1},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " scale " << c.timeScale);
        Time::SetTimeScale(c.timeScale);
        AudioSource* source = MakeSource("clip", c.length);
        source->pitch = c.pitch;
        source->Play();
        // Holds for the zero-length clip too: it counts as playing until the next frame ends it.
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(FramesUntilSilent(*source), c.frames);
        // A clip that runs out leaves the position at 0, not at its end.
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsPosition) {
    AudioSource* source = MakeSource("music", 1.0f);
    source->loop = true;
    source->Play();
    // 2.5 s on a 1 s clip is two full rounds and half of a third, hence a position of 0.5.
    engine.RunFor(2.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-5);

    // Pitch 0 stops the position from advancing but does not end the sound, so the source still
    // reports that it is playing.
    source->pitch = 0.0f;  // held where it is
    engine.RunFor(1.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-5);
}

TEST_F(AudioSourceTest, StopThenPlayStartsFromTheBeginning) {
    AudioSource* source = MakeSource("track", 3.0f);
    source->Play();
    engine.RunFor(1.0);
    EXPECT_NEAR(source->time(), 1.0f, 1e-5);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Half a second later the position is 0.5 and not 1.5, so Play after Stop does not resume.
    source->Play();
    engine.RunFor(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5);
}

TEST_F(AudioSourceTest, OneShotLayersOverTheClipWithoutDisturbingIt) {
    AudioSource* source = MakeSource("music", 10.0f);
    source->volume = 0.8f;
    source->Play();
    engine.RunFor(1.0);
    // The 0.5 here is multiplied by the source's volume of 0.8, which gives the 0.4 recorded in
    // the list below.
    source->PlayOneShot(AudioClip::Create("click", 0.2f), 0.5f);
    engine.RunFor(0.5);
    EXPECT_NEAR(source->time(), 1.5f, 1e-5) << "the one-shot did not restart the clip";

    // With the clip removed and the music stopped, whatever still sounds afterwards can only be
    // the one-shot; its 0.2 s last 2 frames.
    source->clip.reset();
    source->Stop();
    source->PlayOneShot(AudioClip::Create("click", 0.2f));
    EXPECT_TRUE(source->isPlaying()) << "a one-shot needs no clip of the source";
    EXPECT_EQ(FramesUntilSilent(*source), 2);

    const auto& started = AudioSystem::Current().started();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].clip, "music");
    EXPECT_FALSE(started[0].oneShot);
    EXPECT_EQ(started[1].clip, "click");
    EXPECT_TRUE(started[1].oneShot);
    EXPECT_FLOAT_EQ(started[1].volume, 0.4f);
    EXPECT_EQ(started[1].source, "speaker");
    // The click started after 1 s of 0.1 s frames, so it is recorded at frame 10.
    EXPECT_NEAR(started[1].time, 1.0, 1e-9);
    EXPECT_EQ(started[1].frame, 10);
}

// One source plays its clip and the other just a one-shot, so silencing is checked for both kinds
// of sound.
TEST_F(AudioSourceTest, DeactivatedOrDestroyedSourcesFallSilent) {
    AudioSource* paused = MakeSource("a", 5.0f);
    AudioSource* doomed = MakeSource("b", 5.0f);
    paused->Play();
    doomed->PlayOneShot(AudioClip::Create("c", 5.0f));
    engine.Step(kFrame);
    EXPECT_EQ(AudioSystem::Current().soundingCount(), 2u);

    paused->gameObject().SetActive(false);
    Object::Destroy(&doomed->gameObject());
    engine.Step(kFrame);
    EXPECT_FALSE(paused->isPlaying());
    EXPECT_EQ(AudioSystem::Current().soundingCount(), 0u);

    // Captured from here, so the warning can only come from Play on the inactive object.
    LogCapture log;
    paused->Play();
    EXPECT_FALSE(paused->isPlaying());
    EXPECT_TRUE(log.Contains("cannot play 'a' while inactive"));
    engine.RunFor(1.0);  // the mixer holds nothing of the deleted source
}

// Neither an unset clip nor a null one-shot may reach the list of started sounds.
TEST_F(AudioSourceTest, MissingClipPlaysNothing) {
    auto* source = GameObject::Create("empty")->AddComponent<AudioSource>();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioSystem::Current().started().empty());
}

// NaN compares false with everything, so a plain check for a length below zero would let it
// through. Both values must end up as 0 and log one warning each.
TEST(AudioClipTest, ABrokenLengthIsTakenAsZero) {
    LogCapture log;
    EXPECT_FLOAT_EQ(AudioClip("bad", -1.0f).length(), 0.0f);
    EXPECT_FLOAT_EQ(AudioClip("nan", std::numeric_limits<float>::quiet_NaN()).length(), 0.0f);
    EXPECT_EQ(log.Count("is not a duration"), 2);
}

// A source set to play on awake starts its clip each time it becomes active, as an effect built
// inactive and shown at a blast does; while inactive it plays nothing (and logs nothing).
TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceBecomesActive) {
    GameObject* effect = GameObject::Create("effect");
    // Deactivated before the source is added, so there is no active moment in which it could start
    // by itself.
    effect->SetActive(false);
    auto* source = effect->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("boom", 1.0f);
    source->playOnAwake = true;
    const LogCapture log;
    engine.Step(kFrame);
    EXPECT_FALSE(source->isPlaying());
    effect->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Switching off and on again must start the clip anew, which makes two entries in the list.
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(AudioSystem::Current().started().size(), 2u);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
