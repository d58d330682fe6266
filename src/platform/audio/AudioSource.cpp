/*
 * Tracks the playback position of a source's main clip and its one-shots. Play and PlayOneShot
 * register the source with AudioSystem, which then calls Advance with real seconds until nothing
 * sounds. Stop withdraws it at once.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {
// Frame deltas summed in floating point, and lengths given as floats, land a hair either side
// of a clip's end: within a millionth of the length counts as the end.
double EndTolerance(double length) { return std::max(1e-9, length * 1e-6); }

bool Ended(double time, const AudioClip& clip) { return time + EndTolerance(clip.length()) >= clip.length(); }

// A looping clip's position after running past its end.
double Wrapped(double time, double length) {
    // With a 2 second clip, 5.0 wraps to 1.0. A time of 1.999999 already counts as ended but fmod
    // leaves it unchanged, so the tolerance turns it into 0 instead of a second end on the next
    // step.
    const double wrapped = std::fmod(time, length);
    return length - wrapped <= EndTolerance(length) ? 0.0 : wrapped;
}
}  // namespace

bool AudioSource::CanPlay(const AudioClip* wanted) const {
    if (!wanted) return false;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on '{}': cannot play '{}' while inactive or disabled", gameObject().name(),
                          wanted->name());
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip.get())) return;
    // Held apart from the public clip field, so assigning another clip during playback neither
    // changes nor frees the one that is sounding.
    playingClip_ = clip;
    time_ = 0.0;
    playing_ = true;
    playSerial_ = AudioSystem::Current().Started(*this, *clip, volume, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (!CanPlay(oneShotClip.get())) return;
    // Must come before the push, which moves the clip pointer away. The log gets the scaled
    // volume, while the one-shot keeps only its scale and so follows later changes of the source
    // volume.
    const std::uint64_t serial = AudioSystem::Current().Started(*this, *oneShotClip, volume * volumeScale, true);
    oneShots_.push_back({std::move(oneShotClip), 0.0, volumeScale, serial});
}

void AudioSource::Stop() {
    // Read before the state is cleared, since afterwards it would be false and the mixer would
    // keep the source in its list.
    const bool wasSounding = isPlaying();
    playing_ = false;
    time_ = 0.0;
    playingClip_.reset();
    oneShots_.clear();
    if (wasSounding) AudioSystem::Current().Silenced(*this);
}

bool AudioSource::Advance(double realSeconds) {
    const double step = realSeconds * std::max(0.0, double{pitch});
    if (playing_) {
        time_ += step;
        if (Ended(time_, *playingClip_)) {
            // A looping clip of length 0 is stopped as well: it would end on each step, and
            // wrapping would divide by zero.
            playing_ = loop && playingClip_->length() > 0.0f;
            time_ = playing_ ? Wrapped(time_, playingClip_->length()) : 0.0;
            if (!playing_) playingClip_.reset();
        }
    }
    for (OneShot& shot : oneShots_) shot.time += step;
    std::erase_if(oneShots_, [](const OneShot& shot) { return Ended(shot.time, *shot.clip); });
    return isPlaying();
}

}  // namespace engine
