#pragma once
// SoundRecipe: how a device backend makes a clip's samples without any sound file: a tone
// (optionally sweeping, optionally stepping through a melody) and filtered noise, shaped by an
// attack and an exponential decay per note. A melody's notes share the clip's length evenly,
// unless they have a `noteSeconds` of their own: then the melody is as long as its notes, which
// is how a long looping track repeats a short tune. A rumble is a second, deeper noise under the
// note that dies away more slowly: a blast's tail.

#include <array>
#include <cstdint>

namespace engine {

enum class Waveform : std::uint8_t { Sine, Square, Saw, Triangle };

struct SoundRecipe {
    static constexpr std::int8_t kRest = -128;  // a melody step that sounds nothing

    Waveform wave = Waveform::Sine;
    float hz = 0.0f;                      // the tone at the start of each note (a melody's root); 0 for no tone
    float endHz = 0.0f;                   // the tone at the end of each note, a sweep; 0 keeps `hz`
    float tone = 1.0f;                    // the tone's level
    float noise = 0.0f;                   // the noise's level
    float noiseHz = 0.0f;                 // the noise's low-pass corner; 0 leaves it white
    float attack = 0.005f;                // seconds to full level
    float decay = 0.0f;                   // seconds for the level to fall to about a third; 0 holds it
    float wobbleHz = 0.0f;                // a slow swell of the level (breathing); 0 for none
    float rumble = 0.0f;                  // the rumble's level; 0 for none
    float rumbleHz = 80.0f;               // its low-pass corner
    float rumbleDecay = 0.0f;             // seconds for it to fall to about a third; 0 holds it
    float level = 0.8f;                   // the peak of the finished sound
    std::array<std::int8_t, 32> notes{};  // semitones above `hz`, or kRest
    std::uint8_t noteCount = 0;           // 0: one note the clip's length
    float noteSeconds = 0.0f;
};

}  // namespace engine
