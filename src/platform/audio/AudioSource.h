#pragma once
// AudioSource: plays clips from its object. Play runs the source's own clip from the start
// (looping when `loop` is set); PlayOneShot layers a clip over it without disturbing it.
// Playback advances on real time times `pitch`, so game-time effects (a frozen pause screen,
// bullet time) reach a sound only through its pitch. A source that stops being active and
// enabled stops all it plays.
//
// `spatialBlend` (0 flat, 1 fully positional) and the distance range are for a device backend,
// which pans a positional sound and fades it with distance from the listener (the main camera);
// the headless mixer only times and records sounds.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // playback rate; 0 or less holds the sound where it is
    bool loop = false;
    bool playOnAwake = false;          // Play as soon as the source is active and enabled
    AudioBus bus = AudioBus::Effects;  // whose volume, beside the master volume, it plays at
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts `clip` from the beginning (restarting it if it plays). Without a clip, or on a
    // source that is not active and enabled, nothing plays.
    void Play();
    // Stops the clip and every one-shot; the next Play starts from the beginning.
    void Stop();
    // Plays `oneShotClip` once at volume x `volumeScale`, alongside whatever already plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0f);

    // The clip or a one-shot is still sounding.
    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    // Playback position within the clip, in seconds of the clip.
    float time() const { return static_cast<float>(time_); }

    // One clip the source sounds now, as a device backend reads it. Every start of a sound
    // (a Play, a restart, a one-shot) has its own serial number, unique in the engine.
    struct Sounding {
        const AudioClip& clip;
        double time;   // seconds into the clip
        float volume;  // the source volume, times a one-shot's scale
        bool loop;
        std::uint64_t serial;
    };
    // Calls `visit(const Sounding&)` for the source's clip while it plays, then each one-shot.
    template <typename Visit>
    void ForEachSounding(Visit&& visit) const {
        if (playing_) visit(Sounding{*playingClip_, time_, volume, loop, playSerial_});
        for (const OneShot& shot : oneShots_)
            visit(Sounding{*shot.clip, shot.time, volume * shot.volumeScale, false, shot.serial});
    }

    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double time = 0.0;
        float volumeScale = 1.0f;
        std::uint64_t serial = 0;
    };

    bool CanPlay(const AudioClip* wanted) const;
    // Moves playback on by `realSeconds`; returns whether anything still sounds.
    bool Advance(double realSeconds);

    std::shared_ptr<const AudioClip> playingClip_;
    double time_ = 0.0;
    bool playing_ = false;
    std::uint64_t playSerial_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
