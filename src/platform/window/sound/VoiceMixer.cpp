#include "platform/window/sound/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Camera.h"

namespace engine {

namespace {
// A volume as a gain from 0 to 1; anything else (negative, NaN) is silence.
float Gain(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
// A pitch as a playback rate; 0 or less (or NaN) holds the sound where it is.
float Rate(float pitch) { return pitch > 0.0f ? std::min(pitch, VoiceMixer::kMaxPitch) : 0.0f; }

// How much of a source's volume reaches the main camera: a positional source (by its spatial
// blend) falls off as its minimum distance over the distance, no further than its maximum.
float Reach(const AudioSource& source, const Camera* listener) {
    if (!listener || !(source.spatialBlend > 0.0f)) return 1.0f;
    const float blend = std::min(source.spatialBlend, 1.0f);
    const float near = std::max(source.minDistance, 0.01f);
    const float far = std::max(source.maxDistance, near);
    const float distance = glm::distance(source.transform().position(), listener->transform().position());
    return 1.0f - blend + blend * near / std::clamp(distance, near, far);
}
}  // namespace

void VoiceMixer::Sync(const AudioSystem& system, SampleBank& bank) {
    Collect(system, bank);  // outside the lock: a clip heard for the first time is synthesised here
    const std::lock_guard guard(lock_);
    Reconcile(bank.rate());
}

void VoiceMixer::Collect(const AudioSystem& system, SampleBank& bank) {
    wantedCount_ = 0;
    const Camera* listener = Camera::main();
    for (const AudioSource* source : system.sounding()) {
        const float rate = Rate(source->pitch);
        // The player's master and bus volumes scale what reaches the listener.
        const float reach = Reach(*source, listener) * system.gain(source->bus);
        source->ForEachSounding([&](const AudioSource::Sounding& sounding) {
            const std::vector<float>* samples = bank.Samples(sounding.clip);
            if (wantedCount_ == kMaxVoices || !samples || samples->empty()) return;
            const float gain = Gain(sounding.volume) * reach;
            wanted_[wantedCount_++] = {sounding.serial, samples, sounding.time, gain, rate, sounding.loop};
        });
    }
}

void VoiceMixer::Reconcile(int rate) {
    seen_.fill(false);
    const auto slotOf = [this](std::uint64_t serial) {
        return static_cast<std::size_t>(
            std::find_if(voices_.begin(), voices_.end(), [serial](const Voice& v) { return v.serial == serial; }) -
            voices_.begin());
    };
    for (std::size_t i = 0; i < wantedCount_; ++i) {
        const Wanted& wanted = wanted_[i];
        std::size_t slot = slotOf(wanted.serial);
        if (slot < kMaxVoices) {
            Voice& voice = voices_[slot];
            voice.targetGain = wanted.gain;
            voice.rate = wanted.rate;
            voice.loop = wanted.loop;
            voice.released = false;
        } else if (slot = slotOf(0); slot < kMaxVoices) {
            Start(wanted, voices_[slot], rate);
        } else {
            continue;  // every voice is taken: this sound is not heard
        }
        seen_[slot] = true;
    }
    for (std::size_t slot = 0; slot < kMaxVoices; ++slot) {
        if (voices_[slot].serial == 0 || seen_[slot]) continue;
        voices_[slot].released = true;
        voices_[slot].targetGain = 0.0f;
    }
}

void VoiceMixer::Start(const Wanted& wanted, Voice& voice, int rate) {
    voice = Voice{};
    voice.serial = wanted.serial;
    voice.samples = wanted.samples->data();
    voice.length = wanted.samples->size();
    const auto length = static_cast<double>(voice.length);
    voice.position = std::max(0.0, wanted.time) * rate;
    if (wanted.loop) voice.position = std::fmod(voice.position, length);
    voice.gain = voice.targetGain = wanted.gain;
    voice.rate = wanted.rate;
    voice.loop = wanted.loop;
    voice.ended = !wanted.loop && !(voice.position < length);
}

void VoiceMixer::Mix(std::span<float> out, int channels) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (channels < 1) return;
    {
        const std::lock_guard guard(lock_);
        mixing_ = voices_;
    }
    for (Voice& voice : mixing_)
        if (voice.serial != 0) Render(voice, out, channels);
    {
        const std::lock_guard guard(lock_);
        WriteBack();
    }
    const auto step = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + step <= out.size(); frame += step) {
        const float value = std::clamp(out[frame] * kHeadroom, -1.0f, 1.0f);
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(frame), step, value);
    }
}

// Adds the voice into the first channel of each frame, its gain moving to the target over the
// buffer, and advances it.
void VoiceMixer::Render(Voice& voice, std::span<float> out, int channels) {
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    const float step = frames > 0 ? (voice.targetGain - voice.gain) / static_cast<float>(frames) : 0.0f;
    const auto length = static_cast<double>(voice.length);
    float gain = voice.gain;
    for (std::size_t frame = 0; frame < frames && !voice.ended; ++frame) {
        if (voice.position >= length) {
            voice.ended = !voice.loop;
            if (voice.ended) break;
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const std::size_t next = index + 1 < voice.length ? index + 1 : (voice.loop ? 0 : index);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        gain += step;
        const float sample = voice.samples[index] + fraction * (voice.samples[next] - voice.samples[index]);
        out[frame * static_cast<std::size_t>(channels)] += gain * sample;
        voice.position += voice.rate;
    }
    voice.gain = voice.targetGain;
}

// Hands the mixed voices' progress back to the table, unless the main thread has given the
// slot to another sound meanwhile; a released voice has now faded out and frees its slot.
void VoiceMixer::WriteBack() {
    for (std::size_t slot = 0; slot < kMaxVoices; ++slot) {
        Voice& live = voices_[slot];
        const Voice& mixed = mixing_[slot];
        if (live.serial == 0 || live.serial != mixed.serial) continue;
        live.position = mixed.position;
        live.gain = mixed.gain;
        live.ended = mixed.ended;
        if (live.released && mixed.released) live.serial = 0;
    }
}

void VoiceMixer::Clear() {
    const std::lock_guard guard(lock_);
    voices_.fill(Voice{});
}

std::size_t VoiceMixer::voiceCount() const {
    const std::lock_guard guard(lock_);
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.serial != 0; }));
}

std::optional<VoiceMixer::VoiceState> VoiceMixer::voice(std::uint64_t serial) const {
    const std::lock_guard guard(lock_);
    const auto found =
        std::find_if(voices_.begin(), voices_.end(), [serial](const Voice& v) { return v.serial == serial; });
    if (serial == 0 || found == voices_.end()) return std::nullopt;
    return VoiceState{found->position, found->gain, found->ended};
}

}  // namespace engine
