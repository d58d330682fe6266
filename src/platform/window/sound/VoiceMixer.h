#pragma once
// VoiceMixer: a fixed table of voices shared by the main thread and the audio callback. The
// main thread's Sync makes the table match what the engine's sources sound now (a new start
// becomes a voice at the engine's position, a stopped one fades out over one buffer, volume and
// pitch follow the source, a positional source fades with its distance from the main camera);
// the callback's Mix renders it. Each side holds the lock only to
// copy the table, and neither allocates.

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "platform/audio/AudioSystem.h"
#include "platform/window/sound/SampleBank.h"

namespace engine {

class VoiceMixer {
public:
    static constexpr std::size_t kMaxVoices = 96;  // sounds beyond this are not heard
    static constexpr float kMaxPitch = 4.0f;
    static constexpr float kHeadroom = 0.7f;  // the sum of the voices is scaled by this, then clipped

    // What a voice is doing, for tests.
    struct VoiceState {
        double position;  // in samples of its clip
        float gain;
        bool ended;  // played to its end, waiting for the engine to stop it
    };

    // Main thread: starts, updates and releases voices to match `system`; new clips' samples
    // come from `bank`, which must outlive the voices.
    void Sync(const AudioSystem& system, SampleBank& bank);
    // Audio thread: writes `out` (interleaved frames of `channels`) with the voices' mix.
    void Mix(std::span<float> out, int channels);
    // Drops every voice at once (the device is closed).
    void Clear();

    std::size_t voiceCount() const;
    // The voice of the sound with `serial`, if it has one.
    std::optional<VoiceState> voice(std::uint64_t serial) const;

private:
    struct Voice {
        std::uint64_t serial = 0;  // 0: a free slot
        const float* samples = nullptr;
        std::size_t length = 0;
        double position = 0.0;
        float rate = 1.0f;
        float gain = 0.0f;        // now (the callback's)
        float targetGain = 0.0f;  // wanted (the main thread's); reached over one buffer
        bool loop = false;
        bool released = false;  // the engine stopped it: fades to silence, then frees its slot
        bool ended = false;
    };
    struct Wanted {
        std::uint64_t serial;
        const std::vector<float>* samples;
        double time;
        float gain;
        float rate;
        bool loop;
    };

    void Collect(const AudioSystem& system, SampleBank& bank);
    void Reconcile(int rate);
    static void Start(const Wanted& wanted, Voice& voice, int rate);
    static void Render(Voice& voice, std::span<float> out, int channels);
    void WriteBack();

    mutable std::mutex lock_;
    std::array<Voice, kMaxVoices> voices_{};  // under lock_
    // The main thread's own.
    std::array<Wanted, kMaxVoices> wanted_{};
    std::size_t wantedCount_ = 0;
    std::array<bool, kMaxVoices> seen_{};
    // The audio thread's own copy while it mixes.
    std::array<Voice, kMaxVoices> mixing_{};
};

}  // namespace engine
