/*
 * Plays clips that are fired and forgotten, then follows the returned Ref, which reads false once
 * the source and its object are gone. Sound time advances with the engine's frames, so a clip ends
 * only when enough of them are stepped. What started and what still sounds is read from the
 * current AudioSystem.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OneShotAudio.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

TEST(OneShotAudioTest, PlaysAtItsPointAndRemovesItselfWhenTheClipEnds) {
    Engine engine(EngineSettings{.frameSeconds = 0.1});
    const Ref<AudioSource> source = OneShotAudio::Play(AudioClip::Create("headshot", 0.5f), Vector3(1, 2, 3),
                                                       {.volume = 0.6f, .spatialBlend = 0.0f});
    ASSERT_TRUE(source);
    EXPECT_EQ(source->transform().position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(source->maxDistance, 500.0f);
    EXPECT_TRUE(source->isPlaying());

    // Four frames of 0.1 s leave the 0.5 s clip 0.1 s to go; the fifth frame reaches its end.
    engine.RunFor(0.4);
    EXPECT_TRUE(source) << "still sounding";
    engine.Step(0.1);
    EXPECT_FALSE(source) << "gone at the end of the frame its clip ended";
    ASSERT_EQ(AudioSystem::Current().started().size(), 1u);
    EXPECT_EQ(AudioSystem::Current().started()[0].clip, "headshot");
}

TEST(OneShotAudioTest, APitchThatNeverEndsOrNoClipPlaysNothing) {
    Engine engine;
    LogCapture log;
    EXPECT_EQ(OneShotAudio::Play(AudioClip::Create("full", 1.0f), Vector3(0), {.pitch = 0.0f}), nullptr);
    EXPECT_TRUE(log.Contains("would never end"));
    EXPECT_EQ(OneShotAudio::Play(nullptr, Vector3(0)), nullptr);
    // A refused call must not leave an empty object behind.
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(OneShotAudioTest, ASceneLoadCutsTheSoundAndTakesTheObject) {
    Engine engine;
    SceneManager::Register("Next", [] {});
    const Ref<AudioSource> source = OneShotAudio::Play(AudioClip::Create("boom", 5.0f), Vector3(0));
    // The clip lasts 5 s and only 0.1 s passes, so the scene load is what ends it.
    SceneManager::LoadScene("Next");
    engine.Step(0.1);
    EXPECT_FALSE(source);
    EXPECT_EQ(AudioSystem::Current().soundingCount(), 0u);
}

}  // namespace
