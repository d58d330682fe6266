/*
 * Counts live particles while the engine runs fixed stretches of time, to pin down emission,
 * ageing and the playing state. Each test builds a system through MakeSystem, adjusts it before
 * any frame runs, then lets time pass or calls Emit, Play or Stop. The expected numbers follow
 * from rate, lifetime and duration.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/scene/ParticleSystem.h"
#include "support/Frames.h"

using namespace engine;

namespace {

ParticleSystem* MakeSystem(float rate, float lifetime, bool playOnAwake = true) {
    auto* system = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    system->emission.rateOverTime = rate;
    system->startLifetime = lifetime;
    system->playOnAwake = playOnAwake;
    return system;
}

TEST(ParticleSystem, EmissionOverTimeLevelsOffWhereBirthsMeetDeaths) {
    Engine engine(test::FramesAt50Hz());
    ParticleSystem* system = MakeSystem(10, 1);  // added awake, so it plays at once
    engine.RunFor(0.5);
    // Ten a second for half a second makes 5, and none has reached its lifetime of 1 s yet.
    EXPECT_EQ(system->particleCount(), 5);
    engine.RunFor(2.0);
    EXPECT_NEAR(system->particleCount(), 10, 1);  // ten a second, each living one second
}

TEST(ParticleSystem, StopEndsEmissionAndTheLiveParticlesRunOut) {
    Engine engine(test::FramesAt50Hz());
    ParticleSystem* system = MakeSystem(20, 0.5f);
    engine.RunFor(1.0);
    system->Stop();
    // Stopping only ends the births: the system counts as playing until its last particle has
    // died.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    const int live = system->particleCount();
    EXPECT_GT(live, 0);

    engine.RunFor(0.25);
    EXPECT_LT(system->particleCount(), live);
    // 0.25 + 0.3 s is more than the 0.5 s lifetime, so even a particle born just before Stop is
    // gone.
    engine.RunFor(0.3);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST(ParticleSystem, BurstsEmitWhileStoppedAndRespectTheCap) {
    Engine engine(test::FramesAt50Hz());
    ParticleSystem* system = MakeSystem(100, 1, /*playOnAwake=*/false);
    system->maxParticles = 12;
    system->Emit(5);
    // 5 + 10 would be 15; the cap of 12 leaves room for only 7 of the second burst.
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 12);
    engine.RunFor(0.5);
    EXPECT_EQ(system->particleCount(), 12);  // not playing: nothing emitted over time
    // The particles are now 1.1 s old, past their lifetime of 1 s.
    engine.RunFor(0.6);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, AOneShotEmitsForItsDurationThenStopsPlayingWhenItsParticlesDie) {
    Engine engine(test::FramesAt50Hz());
    ParticleSystem* system = MakeSystem(10, 3, /*playOnAwake=*/false);
    system->looping = false;
    system->duration = 1;
    system->Play();
    engine.RunFor(2.0);
    // Emission ran for 1 s at ten a second, and with a lifetime of 3 s all ten are still alive at
    // 2 s.
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_TRUE(system->isPlaying());
    // The last birth comes at about 1 s and its death at about 4 s, so at 4.5 s nothing is left.
    engine.RunFor(2.5);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST(ParticleSystem, TheClockIsGameTime) {
    Engine engine(test::FramesAt50Hz());
    ParticleSystem* system = MakeSystem(10, 1);
    // At scale 0 no game time passes, so nothing is emitted over time, but a direct Emit still
    // adds particles.
    Time::SetTimeScale(0);
    engine.RunFor(1.0);
    EXPECT_EQ(system->particleCount(), 0);
    system->Emit(3);
    engine.RunFor(2.0);
    EXPECT_EQ(system->particleCount(), 3);  // frozen particles do not age
}

}  // namespace
