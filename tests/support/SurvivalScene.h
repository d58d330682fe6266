/*
 * Builds a small survival game and drives it. The constructor starts the engine with reset
 * constants and empty preferences and registers the recording factories; Open then builds the
 * world and activates the session before the wave manager. After that a test alternates
 * RunUntilWave, which steps the engine, with KillTheWave, and reads the outcome from `created`,
 * the log and the public pointers. RunUntilWave reads `waves`, which is null until Open has run,
 * so Open has to come first.
 */
#pragma once
// A minimal survival scene for the session and wave tests: three hidden maps, each with its
// player spawn point, "enemyspawner" points and a "gun", the player (the framework's weapons and
// FPSPlayer), the survival session, the wave manager with a soldier template, a fake-loading
// overlay and the enemy death sequence, and stand-ins for the fail screen and the challenge
// popup that record when they were created. The log is captured from the start.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyDeathSequence.h"
#include "combat/MyWaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/log/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/SoldierBuilder.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "session/GameManagerSurvival.h"
#include "support/Created.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

namespace test {

class SurvivalScene {
public:
    explicit SurvivalScene(std::uint32_t seed = 1) : engine(Seeded(seed)) {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        for (const char* path : {"Menus/LevelFailMenu", "Menus/ChallangeCompleted"}) {
            // The factory holds `this`, so the scene must stay at the same address for as long as
            // these paths can be created. The captured `path` points at a string literal and stays
            // valid after the loop.
            engine::Resources::Register(path, [this, path] {
                created.push_back({path, engine::Time::time()});
                return engine::GameObject::Create(path);
            });
        }
    }

    void Open(int spawnPoints = 3) {
        player = engine::PlayerBuilder{}.Build({0, 1, 0});
        fps = player->AddComponent<FPSPlayer>();
        session = Inactive("GameManagerSurvival")->AddComponent<GameManagerSurvival>();
        session->fpsPlayerScript = fps;
        session->loadingPanel = engine::GameObject::Create("LoadingPanel");
        session->loadingPanel->SetActive(false);
        // Pointers to the session's fields let one loop fill all three maps by index: m = 2 writes
        // Environment2 and envo2PlayerSpawner.
        engine::Ref<engine::GameObject>* maps[] = {&session->Environment1, &session->Environment2,
                                                   &session->Environment3};
        engine::Ref<engine::GameObject>* spawners[] = {&session->envo1PlayerSpawner, &session->envo2PlayerSpawner,
                                                       &session->envo3PlayerSpawner};
        for (int m = 1; m <= 3; ++m) {
            engine::GameObject* map = engine::GameObject::Create("Environment" + std::to_string(m));
            *maps[m - 1] = map;
            engine::GameObject* start = engine::GameObject::Create("Start", &map->transform());
            start->transform().SetPosition({100.0f * static_cast<float>(m), 0, 0});
            *spawners[m - 1] = start;
            for (int i = 0; i < spawnPoints; ++i) {
                engine::GameObject* point = engine::GameObject::Create("Spawner", &map->transform());
                point->SetTag("enemyspawner");
                // Map m starts at x = 100m and its points lie 5 apart, so map 2 has them at 200,
                // 205 and 210 by default. With up to 20 points, a map's last one is at most 95
                // further on and falls short of the next map.
                point->transform().SetPosition({100.0f * static_cast<float>(m) + 5.0f * static_cast<float>(i), 0, 30});
            }
            engine::GameObject::Create("Gun", &map->transform())->SetTag("gun");
            map->SetActive(false);
        }
        waves = Inactive("WaveManager")->AddComponent<MyWaveManager>();
        waves->EnemyTemplate = engine::SoldierBuilder{}.AsTemplate("Soldier");
        waves->FakeLoading = engine::GameObject::Create("FakeLoading");
        waves->gameObject().AddComponent<EnemyDeathSequence>();
        // The fields assigned above are all set before either object goes active, and the session
        // precedes the wave manager.
        session->gameObject().SetActive(true);
        waves->gameObject().SetActive(true);
    }

    std::vector<engine::NpcHealth*> LivingSoldiers() const {
        std::vector<engine::NpcHealth*> living;
        for (auto* soldier : engine::GameObject::FindObjectsOfType<engine::NpcHealth>()) {
            if (!soldier->dead) living.push_back(soldier);
        }
        return living;
    }
    static void Kill(engine::NpcHealth& soldier) {
        soldier.ApplyDamage(1000.0f, {0, 0, 1}, {0, 0, 0}, {}, true, false);
    }
    // Runs until wave `wave` is running; returns the game time.
    float RunUntilWave(int wave, double timeout = 60.0) {
        // The comparison is >=, so a later wave than the requested one also meets the condition,
        // provided it is running.
        engine.RunUntil([this, wave] { return waves->waveNumber >= wave && waves->waveRunning(); }, timeout);
        return engine::Time::time();
    }
    // Kills every living soldier of the running wave.
    void KillTheWave() {
        // The list is a copy made before the first kill, so deaths cannot disturb the loop; a
        // soldier spawned later is not in it.
        for (auto* soldier : LivingSoldiers()) Kill(*soldier);
    }
    int CreatedCount(const std::string& path) const {
        int count = 0;
        for (const Created& entry : created) count += entry.path == path ? 1 : 0;
        return count;
    }

    // Declared before `engine`, so it is constructed first and destroyed after it: the capture
    // covers the engine's start and its shutdown.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* player = nullptr;
    FPSPlayer* fps = nullptr;
    GameManagerSurvival* session = nullptr;
    MyWaveManager* waves = nullptr;
    std::vector<Created> created;

private:
    static engine::EngineSettings Seeded(std::uint32_t seed) {
        engine::EngineSettings settings = FramesAt50Hz();
        settings.seed = seed;
        return settings;
    }
    static engine::GameObject* Inactive(std::string name) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->SetActive(false);
        return object;
    }
};

}  // namespace test
