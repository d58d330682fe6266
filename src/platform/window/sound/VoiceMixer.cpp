#include "platform/window/sound/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Camera.h"

namespace engine {

namespace {
// A volume as a gain from 0 to 1; anything else (negative, NaN) is silence.
float Gain(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
// A pitch as a playback rate; 0 or less (or NaN) holds the sound where it is.
float Rate(float pitch) { return pitch > 0.0f ? std::min(pitch, VoiceMixer::kMaxPitch) : 0.0f; }

// Where a source is heard from the main camera: how much of its volume reaches it, and its pan.
// A positional source (by its spatial blend) is full near, falls off as the near distance over
// the distance and tapers to silence at the far one, and is panned by how far to the camera's
// side it stands; a flat one (the interface, music, the player's own sounds) is centred.
struct Placement {
    float reach = 1.0f;
    float pan = 0.0f;
};

Placement Place(const AudioSource& source, const Camera* listener) {
    if (!listener || !(source.spatialBlend > 0.0f)) return {};
    const float blend = std::min(source.spatialBlend, 1.0f);
    const float near = std::max(source.minDistance, VoiceMixer::kFullWithin);
    const float far = std::max(std::min(source.maxDistance, VoiceMixer::kSilentBeyond), near + 0.01f);
    const Vector3 offset = source.transform().position() - listener->transform().position();
    const float length = glm::length(offset);
    const float distance = std::clamp(length, near, far);
    const float falloff = near / distance * (far - distance) / (far - near);
    const float side = length > 1e-3f ? glm::dot(offset / length, listener->transform().right()) : 0.0f;
    return {1.0f - blend + blend * falloff, blend * std::clamp(side, -1.0f, 1.0f)};
}

// The equal-power law: the left and right gains of a pan, whose squares sum to 1.
std::pair<float, float> EqualPower(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {std::cos(angle), std::sin(angle)};
}

float Toward(float value, float target, float step) {
    return target > value ? std::min(value + step, target) : std::max(value - step, target);
}
}  // namespace

void VoiceMixer::Sync(const AudioSystem& system, SampleBank& bank) {
    Collect(system, bank);  // outside the lock: a clip heard for the first time is synthesised here
    const std::lock_guard guard(lock_);
    rate_ = bank.rate();
    Reconcile(bank.rate());
}

void VoiceMixer::Collect(const AudioSystem& system, SampleBank& bank) {
    wantedCount_ = 0;
    const Camera* listener = Camera::main();
    for (const AudioSource* source : system.sounding()) {
        const float rate = Rate(source->pitch);
        const Placement placement = Place(*source, listener);
        // The player's master and bus volumes scale what reaches the listener.
        const float reach = placement.reach * system.gain(source->bus);
        source->ForEachSounding([&](const AudioSource::Sounding& sounding) {
            const std::vector<float>* samples = bank.Samples(sounding.clip);
            if (wantedCount_ == kMaxVoices || !samples || samples->empty()) return;
            const float gain = Gain(sounding.volume) * reach;
            wanted_[wantedCount_++] = {sounding.serial, samples, sounding.time, gain,
                                       placement.pan,   rate,    sounding.loop};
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
            voice.targetPan = wanted.pan;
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
    voice.pan = voice.targetPan = wanted.pan;
    voice.fadeStep = 1.0f / std::max(1.0f, kFadeSeconds * static_cast<float>(rate));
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
        if (rate_ > 0) limiterRelease_ = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(rate_)));
    }
    for (Voice& voice : mixing_)
        if (voice.serial != 0) Render(voice, out, channels);
    {
        const std::lock_guard guard(lock_);
        WriteBack();
    }
    Limit(out, static_cast<std::size_t>(channels));
}

// Adds the voice into the first two channels of each frame (the first alone in mono), its gain
// and pan moving to their targets over the buffer and its fade over a few milliseconds, and
// advances it. A held voice (pitch under the floor) fades out, then waits where it is.
void VoiceMixer::Render(Voice& voice, std::span<float> out, int channels) {
    const auto step = static_cast<std::size_t>(channels);
    const std::size_t frames = out.size() / step;
    const auto [leftFrom, rightFrom] = channels > 1 ? EqualPower(voice.pan) : std::pair{1.0f, 0.0f};
    const auto [leftTo, rightTo] = channels > 1 ? EqualPower(voice.targetPan) : std::pair{1.0f, 0.0f};
    const float share = frames > 0 ? 1.0f / static_cast<float>(frames) : 0.0f;
    const float leftStep = (voice.targetGain * leftTo - voice.gain * leftFrom) * share;
    const float rightStep = (voice.targetGain * rightTo - voice.gain * rightFrom) * share;
    const bool held = voice.rate < kMinPitch;
    const float fadeTarget = voice.released || held ? 0.0f : 1.0f;
    const double advance = std::max(voice.rate, kMinPitch);
    const auto length = static_cast<double>(voice.length);
    float left = voice.gain * leftFrom;
    float right = voice.gain * rightFrom;
    for (std::size_t frame = 0; frame < frames && !voice.ended; ++frame) {
        left += leftStep;
        right += rightStep;
        voice.fade = Toward(voice.fade, fadeTarget, voice.fadeStep);
        if (voice.fade <= 0.0f && fadeTarget <= 0.0f) break;  // silent: gone, or waiting
        if (voice.position >= length) {
            voice.ended = !voice.loop;
            if (voice.ended) break;
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const std::size_t next = index + 1 < voice.length ? index + 1 : (voice.loop ? 0 : index);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        const float sample =
            voice.fade * (voice.samples[index] + fraction * (voice.samples[next] - voice.samples[index]));
        out[frame * step] += left * sample;
        if (channels > 1) out[frame * step + 1] += right * sample;
        voice.position += advance;
    }
    voice.gain = voice.targetGain;
    voice.pan = voice.targetPan;
}

// Scales the sum by the headroom and limits it: a frame that would pass the ceiling lowers the
// gain at once to just reach it, and the gain recovers smoothly after.
void VoiceMixer::Limit(std::span<float> out, std::size_t channels) {
    for (std::size_t frame = 0; frame + channels <= out.size(); frame += channels) {
        const std::span<float> samples = out.subspan(frame, channels);
        float peak = 0.0f;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample) * kHeadroom);
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        for (float& sample : samples) sample = std::clamp(sample * kHeadroom * limiterGain_, -kCeiling, kCeiling);
        limiterGain_ += (1.0f - limiterGain_) * limiterRelease_;
    }
}

// Hands the mixed voices' progress back to the table, unless the main thread has given the
// slot to another sound meanwhile; a released voice that has faded out frees its slot.
void VoiceMixer::WriteBack() {
    for (std::size_t slot = 0; slot < kMaxVoices; ++slot) {
        Voice& live = voices_[slot];
        const Voice& mixed = mixing_[slot];
        if (live.serial == 0 || live.serial != mixed.serial) continue;
        live.position = mixed.position;
        live.gain = mixed.gain;
        live.pan = mixed.pan;
        live.fade = mixed.fade;
        live.ended = mixed.ended;
        if (live.released && mixed.released && (mixed.fade <= 0.0f || mixed.ended)) live.serial = 0;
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
    return VoiceState{found->position, found->gain, found->pan, found->ended};
}

}  // namespace engine
