#pragma once
// AudioSystem: the headless mixer. It advances every sounding source by the frame's real
// seconds and keeps the list of the latest sounds that started, in order, for tests and
// transcripts. The list is bounded and its room taken at once, so that neither a long run's
// memory nor a frame that starts a sound grows it. It also keeps the player's volumes, the
// master one and one per bus, which a device backend multiplies into every source's volume.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioPlay.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    // The engine's mixer (created on first use).
    static AudioSystem& Current();
    // The most plays the list keeps: when it is full, its older half goes.
    static constexpr std::size_t kKeptPlays = 1024;

    AudioSystem() { started_.reserve(kKeptPlays); }

    void FrameStep(double realSeconds) override;

    const std::vector<AudioPlay>& started() const { return started_; }
    void ClearStarted() { started_.clear(); }
    // Sources with something sounding now.
    std::size_t soundingCount() const { return sounding_.size(); }
    // Those sources, for a device backend to render.
    const std::vector<AudioSource*>& sounding() const { return sounding_; }

    // Volumes from 0 to 1, clamped; a value that is not a number keeps full volume.
    void SetMasterVolume(float volume);
    float masterVolume() const { return master_; }
    void SetBusVolume(AudioBus bus, float volume);
    float busVolume(AudioBus bus) const { return buses_[BusSlot(bus)]; }
    // What a source on `bus` is heard at: the master volume times the bus's.
    float gain(AudioBus bus) const { return master_ * busVolume(bus); }

private:
    friend class AudioSource;
    static std::size_t BusSlot(AudioBus bus) {
        const auto slot = static_cast<std::size_t>(bus);
        return slot < static_cast<std::size_t>(kAudioBusCount) ? slot : 0;
    }
    // Records the start and returns its serial number.
    std::uint64_t Started(AudioSource& source, const AudioClip& clip, float volume, bool oneShot);
    void Silenced(AudioSource& source);

    std::vector<AudioSource*> sounding_;
    std::vector<AudioPlay> started_;
    std::uint64_t startCount_ = 0;
    float master_ = 1.0f;
    std::array<float, kAudioBusCount> buses_{1.0f, 1.0f};
};

}  // namespace engine
