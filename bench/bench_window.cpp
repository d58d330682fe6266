// What the window costs: whole window frames (events, the engine's step, the picture shown) of
// level 20 with all its soldiers alive at 1280 x 720, and the picture alone (scene, post pass,
// interface), on the display DISPLAY names: Mesa's software renderer under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 (`xvfb-run -a build/release/bench/bench_window`).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Autoplay.h"
#include "app/AutoplayBot.h"
#include "app/AutoplayLevelStart.h"
#include "combat/SpawnManagerLevels.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/window/Window.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"

namespace {

// Level 20 with its whole quota of soldiers placed, a player that cannot die and an idle bot.
void OpenLevel20(engine::Engine& engine) {
    Constants = ConstantsRecord{};
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    AutoplayBot::Settings bot;
    bot.idle = true;
    engine.AddSystem(std::make_unique<AutoplayBot>(bot));
    GameContent::Register();
    AutoplayLevelStart::Prepare(1, 20);
    engine::SceneManager::LoadScene("DreamLand");
    engine.Step(Autoplay::kFrameSeconds);
    engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>()->invulnerable = true;
    const SpawnManagerLevels* spawner = SpawnManagerLevels::Instance.Get();
    const auto points = engine::GameObject::FindGameObjectsWithTag("EnemySpawner");
    for (int i = 0; i < SpawnManagerLevels::QuotaOf(20) && !points.empty(); ++i) {
        const engine::Transform& point = points[static_cast<std::size_t>(i) % points.size()]->transform();
        engine::Object::Instantiate(spawner->ai, point.position(), point.rotation());
    }
    engine.RunFor(1.0);
}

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
    OpenLevel20(engine);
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
    OpenLevel20(engine);
    for (auto _ : state) window->Render();
    state.SetItemsProcessed(state.iterations());
    engine::UsePreferenceStore(nullptr);
}
BENCHMARK(BM_WindowRenderPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
