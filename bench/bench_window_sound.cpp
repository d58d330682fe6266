// The window's sound: the audio thread's mix of one device buffer, and the main thread's voice
// sync after a frame (steady: every voice already started), with many voices sounding.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/window/sound/VoiceMixer.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;
constexpr int kFrames = 512;  // the device's buffer

// `count` sources each looping a tune at its own pitch, under a long one-shot.
void Sounding(int count) {
    const auto tune = AudioClip::Create(
        "tune", 95.0f,
        SoundRecipe{
            .wave = Waveform::Saw, .hz = 110.0f, .decay = 0.1f, .notes = {0, 7}, .noteCount = 2, .noteSeconds = 0.25f});
    const auto shot = AudioClip::Create("shot", 30.0f, SoundRecipe{.noise = 1.0f, .decay = 0.05f});
    for (int i = 0; i < count; ++i) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = tune;
        source->loop = true;
        source->pitch = 0.5f + 0.01f * static_cast<float>(i);
        source->Play();
        source->PlayOneShot(shot);
    }
}

void BM_MixBuffer(benchmark::State& state) {
    Engine engine;
    SampleBank bank(kRate);
    VoiceMixer mixer;
    Sounding(static_cast<int>(state.range(0)) / 2);
    mixer.Sync(AudioSystem::Current(), bank);
    std::vector<float> buffer(2 * kFrames);
    for (auto _ : state) {
        mixer.Mix(buffer, 2);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Each voice's share of the buffer's cost; a 512-frame buffer plays for 10.7 ms at 48 kHz.
    state.counters["per_voice"] =
        benchmark::Counter(static_cast<double>(mixer.voiceCount()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixBuffer)->Arg(16)->Arg(64)->Arg(VoiceMixer::kMaxVoices);

void BM_SyncVoices(benchmark::State& state) {
    Engine engine;
    SampleBank bank(kRate);
    VoiceMixer mixer;
    Sounding(static_cast<int>(state.range(0)) / 2);
    for (auto _ : state) mixer.Sync(AudioSystem::Current(), bank);
    state.counters["voices"] = static_cast<double>(mixer.voiceCount());
}
BENCHMARK(BM_SyncVoices)->Arg(16)->Arg(64)->Arg(VoiceMixer::kMaxVoices);

}  // namespace

BENCHMARK_MAIN();
