#pragma once
// ParticleSystem: emits particles at a rate per second of game time while playing, or in bursts
// (Emit), and keeps the live particles until their lifetime runs out. The headless engine tracks
// how many particles live; a renderer draws them from the object's place.
//
// A system that plays on awake starts before its first frame. A looping system emits
// until stopped; one that does not loop emits for `duration` seconds and stops playing once its
// last particle has died. Stop ends the emission and lets the live particles run out.

#include <vector>

#include "platform/core/Component.h"

namespace engine {

class ParticleSystem final : public Component {
public:
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second while playing
    };

    EmissionModule emission;
    float duration = 5.0f;  // seconds of emission of one pass
    bool looping = true;
    float startLifetime = 5.0f;  // seconds each particle lives
    int maxParticles = 1000;
    bool playOnAwake = true;

    void Play();
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Emits `count` particles now, playing or not (beyond maxParticles the rest are dropped).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return count_; }

    void Start() override;
    void Update() override;

private:
    void ExpireParticles(double now);
    void EmitOverTime(float deltaTime);

    // Death times of the live particles, oldest first, in a ring: particles share one lifetime,
    // so they die in the order they were born.
    std::vector<double> deaths_;
    std::size_t oldest_ = 0;
    int count_ = 0;
    double emissionCarry_ = 0.0;  // fraction of a particle owed by the emission rate
    float playedFor_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
