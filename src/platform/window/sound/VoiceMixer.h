#pragma once
// VoiceMixer: a fixed table of voices shared by the main thread and the audio callback. The
// main thread's Sync makes the table match what the engine's sources sound now (a new start
// becomes a voice at the engine's position, volume and pitch follow the source, a positional
// source is panned and faded by where it stands from the main camera, the listener); the
// callback's Mix renders it in stereo. Every voice fades in and out over a few milliseconds
// (started, stopped, restarted or cut), a voice whose pitch falls below an audible floor waits
// silent where it is until the pitch comes back (a frozen game holds its sounds), and a
// limiter after the sum keeps every sample below full scale. Each side holds the lock only to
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
    // Below this a voice waits, silent, instead of smearing one sample into an offset.
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kHeadroom = 0.5f;       // the sum of the voices is scaled by this, then limited
    static constexpr float kCeiling = 0.85f;       // the limiter's ceiling, about -1.4 dBFS
    static constexpr float kFadeSeconds = 0.004f;  // every start and stop fades over this
    static constexpr float kLimiterReleaseSeconds = 0.08f;
    // A positional source is heard fully within this many metres (or its minimum distance, if
    // larger) and not at all beyond the farther one (or its maximum distance, if nearer).
    static constexpr float kFullWithin = 2.0f;
    static constexpr float kSilentBeyond = 60.0f;

    // What a voice is doing, for tests.
    struct VoiceState {
        double position;  // in samples of its clip
        float gain;
        float pan;   // -1 fully left, 0 centred, 1 fully right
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
        float pan = 0.0f;         // likewise
        float targetPan = 0.0f;
        float fade = 0.0f;      // the start and stop fade, 0 to 1
        float fadeStep = 1.0f;  // its change per frame of output
        bool loop = false;
        bool released = false;  // the engine stopped it: fades to silence, then frees its slot
        bool ended = false;
    };
    struct Wanted {
        std::uint64_t serial;
        const std::vector<float>* samples;
        double time;
        float gain;
        float pan;
        float rate;
        bool loop;
    };

    void Collect(const AudioSystem& system, SampleBank& bank);
    void Reconcile(int rate);
    static void Start(const Wanted& wanted, Voice& voice, int rate);
    static void Render(Voice& voice, std::span<float> out, int channels);
    void WriteBack();
    void Limit(std::span<float> out, std::size_t channels);

    mutable std::mutex lock_;
    std::array<Voice, kMaxVoices> voices_{};  // under lock_
    // The main thread's own.
    std::array<Wanted, kMaxVoices> wanted_{};
    std::size_t wantedCount_ = 0;
    std::array<bool, kMaxVoices> seen_{};
    // The audio thread's own copy while it mixes.
    std::array<Voice, kMaxVoices> mixing_{};
    float limiterGain_ = 1.0f;
    float limiterRelease_ = 0.0f;  // per frame of output, set from the rate on Sync
    int rate_ = 0;                 // under lock_
};

}  // namespace engine
