/*
 * Tracks which sources are sounding, logs the sounds that start and holds the volume settings. A
 * source enters the list through Started and leaves it when Advance reports silence or through
 * Silenced.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FiniteClamp.h"

namespace engine {

namespace {

float Volume(float volume) { return FiniteClamp(volume, 0.0f, 1.0f, 1.0f); }

}  // namespace

AudioSystem& AudioSystem::Current() { return Engine::Current().System<AudioSystem>(); }

void AudioSystem::FrameStep(double realSeconds) {
    std::erase_if(sounding_, [realSeconds](AudioSource* source) { return !source->Advance(realSeconds); });
}

std::uint64_t AudioSystem::Started(AudioSource& source, const AudioClip& clip, float volume, bool oneShot) {
    // A source is listed once however many sounds it layers, so each frame advances it only once.
    if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end()) sounding_.push_back(&source);
    // At 1024 entries the oldest 512 go, so the push below never outgrows the reserved room.
    if (started_.size() == kKeptPlays) started_.erase(started_.begin(), started_.begin() + kKeptPlays / 2);
    started_.push_back(
        {clip.name(), source.gameObject().name(), Time::realtimeAsDouble(), Time::frameCount(), volume, oneShot});
    // Counted apart from the list, so trimming or clearing it never repeats a serial; the first is
    // 1.
    return ++startCount_;
}

void AudioSystem::SetMasterVolume(float volume) { master_ = Volume(volume); }

void AudioSystem::SetBusVolume(AudioBus bus, float volume) { buses_[BusSlot(bus)] = Volume(volume); }

void AudioSystem::Silenced(AudioSource& source) { std::erase(sounding_, &source); }

}  // namespace engine
