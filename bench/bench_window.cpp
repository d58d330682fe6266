// What the window costs: whole window frames (events, the engine's step, the picture shown) of
// level 20 with all its soldiers alive at 1280 x 720, and the picture alone (scene, post pass,
// interface), on the display DISPLAY names: Mesa's software renderer under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 (`xvfb-run -a build/release/bench/bench_window`).
#include <benchmark/benchmark.h>

#include <memory>

#include "bot/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/window/Window.h"
#include "platform/world/NpcRoster.h"
#include "support/MissionLevels.h"

namespace {

std::unique_ptr<engine::Window> OpenWindow(benchmark::State& state) {
    engine::WindowSettings settings;
    settings.vsync = false;
    settings.playerInput = false;
    std::string error;
    auto window = engine::Window::Open(settings, error);
    if (!window) state.SkipWithError(("no window: " + error).c_str());
    return window;
}

void BM_WindowLevel20Frame(benchmark::State& state) {
    const auto window = OpenWindow(state);
    if (!window) return;
    engine::Engine engine;
    bench::OpenFullLevel20(engine);
    for (auto _ : state) {
        window->PumpEvents(engine);
        engine.Step(Autoplay::kFrameSeconds);
        window->Render();
    }
    state.SetItemsProcessed(state.iterations());  // items per second: frames per second
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
    engine::UsePreferenceStore(nullptr);
}
BENCHMARK(BM_WindowLevel20Frame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The picture alone, as the main thread spends it (the software rasteriser's threads aside).
void BM_WindowRenderPass(benchmark::State& state) {
    const auto window = OpenWindow(state);
    if (!window) return;
    engine::Engine engine;
    bench::OpenFullLevel20(engine);
    for (auto _ : state) window->Render();
    state.SetItemsProcessed(state.iterations());
    engine::UsePreferenceStore(nullptr);
}
BENCHMARK(BM_WindowRenderPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
