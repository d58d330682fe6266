// What the window costs: whole window frames (events, the engine's step, the picture shown) of
// level 20 with all its soldiers alive at 1280 x 720, the picture alone (scene, post pass,
// interface), and the processor a hidden window takes while the player's frames run, on the
// display DISPLAY names: Mesa's software renderer under Xvfb with LIBGL_ALWAYS_SOFTWARE=1
// (`xvfb-run -a build/release/bench/bench_window`).
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <thread>

#include "bot/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/window/Window.h"
#include "platform/world/NpcRoster.h"
#include "support/MissionLevels.h"

namespace {

std::unique_ptr<engine::Window> OpenWindow(benchmark::State& state, bool followFocus = false) {
    engine::WindowSettings settings;
    settings.vsync = false;
    settings.playerInput = false;
    settings.followFocus = followFocus;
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
