// What the window costs: whole window frames (events, the engine's step, the picture shown) of
// level 20 with all its soldiers alive, and the picture alone (scene, post pass, interface), at
// 1280 x 720 and 1920 x 1080 and at every quality level that draws differently (the lowest draws
// the flat light the window drew before it had a sun: the "before" beside each "after"), and the
// processor a hidden window takes while the player's frames run, on the display DISPLAY names:
// Mesa's software renderer under Xvfb with LIBGL_ALWAYS_SOFTWARE=1
// (`xvfb-run -a -s "-screen 0 2600x1500x24" build/release/bench/bench_window`).
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <thread>

#include "bot/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/services/QualitySettings.h"
#include "platform/window/RenderQuality.h"
#include "platform/window/Window.h"
#include "platform/world/NpcRoster.h"
#include "support/MissionLevels.h"

namespace {

std::unique_ptr<engine::Window> OpenWindow(benchmark::State& state, bool followFocus = false, int width = 1280,
                                           int height = 720) {
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.playerInput = false;
    settings.followFocus = followFocus;
    std::string error;
    auto window = engine::Window::Open(settings, error);
    if (!window) state.SkipWithError(("no window: " + error).c_str());
    return window;
}

// The window of the arguments' width and height.
std::unique_ptr<engine::Window> OpenSizedWindow(benchmark::State& state) {
    return OpenWindow(state, false, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Level 20 at its fullest, drawn at the arguments' quality level.
void OpenLevel20(benchmark::State& state, engine::Engine& engine) {
    bench::OpenFullLevel20(engine);
    const int level = static_cast<int>(state.range(2));
    engine::QualitySettings::SetQualityLevel(level);
    state.SetLabel(engine::QualitySettings::names()[static_cast<std::size_t>(level)]);
}

// Each window size at each quality level whose row differs from the level below it.
void SizesAndQualities(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"width", "height", "quality"});
    const auto table = engine::RenderQuality::Table();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (std::size_t level = 0; level < table.size(); ++level) {
            if (level > 0 && table[level] == table[level - 1]) continue;
            benchmark->Args({width, height, static_cast<long>(level)});
        }
    }
}

void BM_WindowLevel20Frame(benchmark::State& state) {
    const auto window = OpenSizedWindow(state);
    if (!window) return;
    engine::Engine engine;
    OpenLevel20(state, engine);
    for (auto _ : state) {
        window->PumpEvents(engine);
        engine.Step(Autoplay::kFrameSeconds);
        window->Render();
    }
    state.SetItemsProcessed(state.iterations());  // items per second: frames per second
    state.counters["soldiers"] = engine::NpcRoster::Find()->Count();
    engine::UsePreferenceStore(nullptr);
}
BENCHMARK(BM_WindowLevel20Frame)->Apply(SizesAndQualities)->Unit(benchmark::kMillisecond)->UseRealTime();

// The picture alone, as the main thread spends it (the software rasteriser's threads aside).
void BM_WindowRenderPass(benchmark::State& state) {
    const auto window = OpenSizedWindow(state);
    if (!window) return;
    engine::Engine engine;
    OpenLevel20(state, engine);
    for (auto _ : state) window->Render();
    state.SetItemsProcessed(state.iterations());
    engine::UsePreferenceStore(nullptr);
}
BENCHMARK(BM_WindowRenderPass)->Apply(SizesAndQualities)->Unit(benchmark::kMillisecond);

// The seconds of processor time the whole program (the software rasteriser's threads too) has used.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Shows the window again after `delay`, as the window system does when the player returns to
// it: through a connection of its own to the X server, from another thread.
std::thread ShowAfter(SDL_Window* window, std::chrono::duration<double> delay) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    const ::Window id = info.info.x11.window;
    return std::thread([id, delay] {
        std::this_thread::sleep_for(delay);
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) return;
        XMapWindow(display, id);
        XCloseDisplay(display);
    });
}

// A hidden window of a player's game (following the focus) for two seconds of the player's frame
// loop, paced at 60 a second: the processor's share of those seconds (100 is one core busy) and
// the frames drawn.
void BM_HiddenWindowProcessorShare(benchmark::State& state) {
    const auto window = OpenWindow(state, true);
    if (!window) return;
    engine::Engine engine;
    bench::OpenFullLevel20(engine);
    constexpr double kSeconds = 2.0;
    for (auto _ : state) {
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        std::thread show = ShowAfter(SDL_GL_GetCurrentWindow(), std::chrono::duration<double>(kSeconds));
        const auto start = std::chrono::steady_clock::now();
        const double processorBefore = ProcessorSeconds();
        long frames = 0;
        double seconds = 1.0 / 60.0;
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kSeconds) {
            window->PumpEvents(engine);
            engine.Step(seconds);
            window->Render();
            seconds = window->PaceFrame(1.0 / 60.0);
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_percent"] = 100.0 * (ProcessorSeconds() - processorBefore) / wall;
        state.counters["frames"] = static_cast<double>(frames);
        show.join();
        window->PumpEvents(engine);  // shown again
    }
    engine::UsePreferenceStore(nullptr);
}
BENCHMARK(BM_HiddenWindowProcessorShare)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
