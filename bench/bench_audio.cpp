// Mixer cost: a frame with many sounding sources (looping clips under one-shots).
#include <benchmark/benchmark.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

void BM_MixerFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    const auto music = AudioClip::Create("music", 30.0f);
    // At 1/60 s per frame a clip of 1.0e6 seconds lasts 60 million frames, so the one-shots keep
    // sounding and the load stays even from frame to frame.
    const auto shot = AudioClip::Create("shot", 1.0e6f);
    for (int i = 0; i < count; ++i) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = music;
        source->loop = true;
        source->Play();
        source->PlayOneShot(shot);
    }
    for (auto _ : state) engine.Step(1.0 / 60.0);
    // The count is multiplied by the iterations, divided by the time and inverted: 100 sources in
    // a 50 us frame report 0.5 us each.
    state.counters["per_source"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
