#pragma once
// The mission levels the benchmarks measure: a level of mode 1 with the bot on a fresh profile,
// and level 20 at its fullest (its whole quota of soldiers placed, closing in on a player that
// cannot die and a bot that does not shoot).

#include <memory>

#include "bot/Autoplay.h"
#include "bot/AutoplayBot.h"
#include "bot/AutoplayLevelStart.h"
#include "combat/SpawnManagerLevels.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"

namespace bench {

inline engine::EngineSettings AutoplayFrames() {
    engine::EngineSettings settings;
    settings.frameSeconds = Autoplay::kFrameSeconds;
    return settings;
}

// A fresh profile, the bot with `settings` and the game's content, in an engine that must be new.
inline void PrepareGame(engine::Engine& engine, const AutoplayBot::Settings& settings) {
    Constants = ConstantsRecord{};
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine.AddSystem(std::make_unique<AutoplayBot>(settings));
    GameContent::Register();
}

// The same with a bot that never fires nor heals when `idle`.
inline void PrepareGame(engine::Engine& engine, bool idle) {
    AutoplayBot::Settings settings;
    settings.idle = idle;
    PrepareGame(engine, settings);
}

// Plays `level` of mode 1 in the running engine. A cleared level moves the profile's current
// level on, so the level is chosen afresh rather than the scene merely reloaded.
inline void RestartLevel(engine::Engine& engine, int level) {
    Constants = ConstantsRecord{};
    AutoplayLevelStart::Prepare(1, level);
    engine::SceneManager::LoadScene("DreamLand");
    engine.Step(Autoplay::kFrameSeconds);
}

// A level of mode 1 with the bot, on a fresh profile; the engine must be new.
inline void OpenLevel(engine::Engine& engine, int level, bool idle) {
    PrepareGame(engine, idle);
    RestartLevel(engine, level);
}

// Level 20 with all of its soldiers placed at its spawn points, a second into the fight.
inline void OpenFullLevel20(engine::Engine& engine) {
    constexpr int kLevel = 20;
    OpenLevel(engine, kLevel, true);
    engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>()->invulnerable = true;
    const SpawnManagerLevels* spawner = SpawnManagerLevels::Instance.Get();
    const auto points = engine::GameObject::FindGameObjectsWithTag("EnemySpawner");
    for (int i = 0; i < SpawnManagerLevels::QuotaOf(kLevel) && !points.empty(); ++i) {
        const engine::Transform& point = points[static_cast<std::size_t>(i) % points.size()]->transform();
        engine::Object::Instantiate(spawner->ai, point.position(), point.rotation());
    }
    engine.RunFor(1.0);
}

}  // namespace bench
