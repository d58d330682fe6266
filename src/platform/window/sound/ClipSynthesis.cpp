#include "platform/window/sound/ClipSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace engine {

namespace {

constexpr float kEdgeSeconds = 0.004f;  // every note fades in and out over this, against clicks

// The correction that rounds off a waveform's jump over the sample either side of it, so that
// a square or saw does not alias into a harsh, clicking edge (`step` is the phase per sample).
float EdgeRounding(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Waveform wave, float phase, float step) {
    switch (wave) {
        case Waveform::Square: {
            const float half = phase + 0.5f - std::floor(phase + 0.5f);
            return (phase < 0.5f ? 1.0f : -1.0f) + EdgeRounding(phase, step) - EdgeRounding(half, step);
        }
        case Waveform::Saw:
            return 2.0f * phase - 1.0f - EdgeRounding(phase, step);
        case Waveform::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Waveform::Sine:
            break;
    }
    return std::sin(2.0f * std::numbers::pi_v<float> * phase);
}

// Uniform noise in [-1, 1] from a fixed-seed linear congruential generator.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits are used, giving 0 up to just under 2 before the shift: 0 maps to -1
        // and 2^23 maps to 0.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_ = 0x2545F491u;
};

// The level of a note `t` seconds in, of `length` seconds.
float Envelope(const SoundRecipe& recipe, float t, float length) {
    // A note shorter than two edges gets half its length for each: 0.006 s fades over 0.003 s.
    const float edge = std::min(kEdgeSeconds, 0.5f * length);
    // The lowest of full level, fade-in and fade-out wins. In a 0.5 s note with an attack of 0.1,
    // the level is 0.5 both at 0.05 s and at 0.498 s.
    float level = std::min({1.0f, t / std::max(recipe.attack, edge), (length - t) / edge});
    // After `decay` seconds the level has fallen to about 0.37.
    if (recipe.decay > 0.0f) level *= std::exp(-t / recipe.decay);
    if (recipe.wobbleHz > 0.0f) level *= 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * recipe.wobbleHz * t);
    return std::max(level, 0.0f);
}

// The level of the rumble under a note `t` seconds in: full at once, then its own slower decay.
float RumbleEnvelope(const SoundRecipe& recipe, float t, float length) {
    const float edge = std::min(kEdgeSeconds, 0.5f * length);
    float level = std::min({1.0f, t / edge, (length - t) / edge});
    if (recipe.rumbleDecay > 0.0f) level *= std::exp(-t / recipe.rumbleDecay);
    return std::max(level, 0.0f);
}

// The share a one-pole low-pass with its corner at `hz` moves toward its input each sample; 1
// (no filter) for a corner of 0.
float Smoothing(float hz, int rate) {
    return hz > 0.0f ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(rate)) : 1.0f;
}

// Writes one note of `semitones` above the recipe's tone into `out`.
void Note(const SoundRecipe& recipe, int semitones, std::span<float> out, int rate, Noise& noise) {
    const float shift = std::exp2(static_cast<float>(semitones) / 12.0f);
    const float startHz = recipe.hz * shift;
    const float endHz = (recipe.endHz > 0.0f ? recipe.endHz : recipe.hz) * shift;
    const float smoothing = Smoothing(recipe.noiseHz, rate);
    const float rumbleSmoothing = Smoothing(recipe.rumbleHz, rate);
    const float length = static_cast<float>(out.size()) / rate;
    float phase = 0.0f;
    float filtered = 0.0f;
    float rumble[2] = {0.0f, 0.0f};  // two poles, for a deep, dull roll
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float white = noise.Next();
        filtered += smoothing * (white - filtered);
        rumble[0] += rumbleSmoothing * (white - rumble[0]);
        rumble[1] += rumbleSmoothing * (rumble[0] - rumble[1]);
        const float step = (startHz + (endHz - startHz) * t / length) / rate;
        const float tone = startHz > 0.0f ? Oscillator(recipe.wave, phase, step) : 0.0f;
        out[i] = Envelope(recipe, t, length) * (recipe.tone * tone + recipe.noise * filtered);
        if (recipe.rumble > 0.0f) out[i] += RumbleEnvelope(recipe, t, length) * recipe.rumble * rumble[1];
        phase += step;
        phase -= std::floor(phase);
    }
}

// Scales the sound so its loudest sample is the recipe's level.
void Normalise(std::vector<float>& samples, float level) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // A silent buffer has no peak to divide by and stays as it is.
    if (peak <= 0.0f) return;
    for (float& sample : samples) sample *= level / peak;
}

}  // namespace

float ClipSynthesis::Seconds(const SoundRecipe& recipe, float clipSeconds) {
    const auto notes = static_cast<float>(std::min<std::size_t>(recipe.noteCount, recipe.notes.size()));
    // Four notes of 0.1 s make 0.4 s whatever the clip's length, which counts only when the recipe
    // gives no timed notes.
    const float seconds = notes > 0.0f && recipe.noteSeconds > 0.0f ? notes * recipe.noteSeconds : clipSeconds;
    return seconds > 0.0f ? std::min(seconds, kMaxSeconds) : 0.0f;  // a NaN is no sound too
}

std::vector<float> ClipSynthesis::Samples(const SoundRecipe& recipe, float clipSeconds, int rate) {
    if (rate <= 0) return {};
    std::vector<float> samples(static_cast<std::size_t>(std::lround(Seconds(recipe, clipSeconds) * rate)));
    // A recipe without notes is played as one note at its own pitch.
    const std::size_t notes = std::clamp<std::size_t>(recipe.noteCount, 1, recipe.notes.size());
    const std::size_t noteLength = samples.size() / notes;
    Noise noise;
    // With fewer samples than notes the note length is 0 and the buffer stays silent.
    for (std::size_t n = 0; n < notes && noteLength > 0; ++n) {
        const std::int8_t step = recipe.noteCount > 0 ? recipe.notes[n] : 0;
        // The last note takes the remainder: 1000 samples in 3 notes are split 333, 333 and 334.
        const std::size_t length = n + 1 == notes ? samples.size() - n * noteLength : noteLength;
        // A rest writes nothing, leaving the zeros the buffer was created with.
        if (step != SoundRecipe::kRest)
            Note(recipe, step, std::span(samples).subspan(n * noteLength, length), rate, noise);
    }
    Normalise(samples, recipe.level);
    return samples;
}

}  // namespace engine
