/*
 * Tracks live particles as death times in a ring, and turns frame time into whole particles. Each
 * update expires the dead first, which frees room under the cap and also runs down bursts emitted
 * while not playing.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

namespace {
// Rounding of the frame deltas must not hold back a particle that is due.
constexpr double kCarryTolerance = 1e-6;
}  // namespace

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    playedFor_ = 0.0f;
    emissionCarry_ = 0.0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
    count_ = 0;
    oldest_ = 0;
}

void ParticleSystem::Emit(int count) {
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    // A changed maxParticles drops the live particles, because their slots depend on the old ring
    // size.
    if (deaths_.size() != capacity) {
        Clear();
        deaths_.assign(capacity, 0.0);
    }
    const double death = Time::timeAsDouble() + startLifetime;
    // With a capacity of 0 the loop never runs, so the modulo never divides by zero.
    for (int i = 0; i < count && count_ < maxParticles; ++i, ++count_) {
        // With capacity 4, oldest_ 3 and count_ 2, slots 3 and 0 are taken and the next is (3 + 2)
        // % 4 = 1.
        deaths_[(oldest_ + static_cast<std::size_t>(count_)) % capacity] = death;
    }
}

void ParticleSystem::Update() {
    ExpireParticles(Time::timeAsDouble());
    if (!playing_) return;
    if (emitting_) EmitOverTime(Time::deltaTime());
    if (!emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::ExpireParticles(double now) {
    while (count_ > 0 && deaths_[oldest_] <= now) {
        oldest_ = (oldest_ + 1) % deaths_.size();
        --count_;
    }
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    float emitting = deltaTime;
    if (!looping) {
        // Only time inside the duration emits: a 0.1 s frame starting at 4.95 of 5 s counts as
        // 0.05 s.
        emitting = std::min(deltaTime, std::max(duration - playedFor_, 0.0f));
        if (playedFor_ + deltaTime >= duration) emitting_ = false;
    }
    playedFor_ += deltaTime;
    if (!emission.enabled) return;
    emissionCarry_ += static_cast<double>(emission.rateOverTime) * emitting;
    // At 10 per second, a 0.25 s frame owes 2.5: 2 are emitted and 0.5 carries, so the next such
    // frame emits 3.
    const double whole = std::floor(emissionCarry_ + kCarryTolerance);
    emissionCarry_ -= whole;
    Emit(static_cast<int>(whole));
}

}  // namespace engine
