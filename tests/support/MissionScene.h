#pragma once
// A minimal mission level for the session and spawner tests: a level session with level
// templates that hold the player's spawn point and enemy spawn points, the wave spawner with a
// soldier template, the player's weapons, and stand-ins for the end screens and the challenge
// popup that record when they were created.

#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyDeathSequence.h"
#include "combat/SpawnManagerLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/SoldierBuilder.h"
#include "profile/Constants.h"
#include "session/GameManager.h"
#include "support/Created.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

namespace test {

class MissionScene {
public:
    explicit MissionScene(int level, int mode = 1) : engine(FramesAt50Hz()) {
        test::ResetConstants();
        Constants.selectedLevel = level;
        Constants.selectedMode = mode;
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        for (const char* path : {"Menus/LevelCLearMenu", "Menus/LevelFailMenu", "Menus/ChallangeCompleted"}) {
            engine::Resources::Register(path, [this, path] {
                created.push_back({path, engine::Time::time()});
                return engine::GameObject::Create(path);
            });
        }
    }

    // Builds the scene: the player's weapons, the session with 24 levels and the spawner.
    void Open(int spawnPoints = 3) {
        player = engine::PlayerBuilder{}.Build({0, 1, 0});
        session = Inactive("GameManager")->AddComponent<GameManager>();
        for (int level = 1; level <= 24; ++level) session->Levels.push_back(LevelTemplate(level, spawnPoints));
        session->fpsRoot = player;
        spawner = Inactive("Spawner")->AddComponent<SpawnManagerLevels>();
        spawner->ai = engine::SoldierBuilder{}.AsTemplate("Soldier");
        spawner->gameObject().AddComponent<EnemyDeathSequence>();
        session->gameObject().SetActive(true);
        spawner->gameObject().SetActive(true);
    }

    std::vector<engine::NpcHealth*> Soldiers() const {
        return engine::GameObject::FindObjectsOfType<engine::NpcHealth>();
    }
    std::vector<engine::NpcHealth*> LivingSoldiers() const {
        std::vector<engine::NpcHealth*> living;
        for (auto* soldier : Soldiers()) {
            if (!soldier->dead) living.push_back(soldier);
        }
        return living;
    }
    static void Kill(engine::NpcHealth& soldier) {
        soldier.ApplyDamage(1000.0f, {0, 0, 1}, {0, 0, 0}, {}, true, false);
    }
    // Runs until `count` soldiers have been placed; returns the game time of the last placement.
    float RunUntilPlaced(int count, double timeout = 60.0) {
        engine.RunUntil([count] { return Constants.enemiesSpawned >= count; }, timeout);
        return engine::Time::time();
    }
    int CreatedCount(const std::string& path) const {
        int count = 0;
        for (const Created& entry : created) count += entry.path == path ? 1 : 0;
        return count;
    }

    engine::Engine engine;
    engine::GameObject* player = nullptr;
    GameManager* session = nullptr;
    SpawnManagerLevels* spawner = nullptr;
    std::vector<Created> created;

private:
    static engine::GameObject* Inactive(std::string name) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->SetActive(false);
        return object;
    }
    static engine::Template LevelTemplate(int level, int spawnPoints) {
        return engine::Template("Level" + std::to_string(level), [level, spawnPoints] {
            engine::GameObject* root = engine::GameObject::Create("Level" + std::to_string(level));
            engine::GameObject* start = engine::GameObject::Create("PlayerSpawner", &root->transform());
            start->SetTag("PlayerSpawner");
            start->transform().SetPosition({static_cast<float>(level), 0, 0});
            for (int i = 0; i < spawnPoints; ++i) {
                engine::GameObject* point = engine::GameObject::Create("EnemySpawner", &root->transform());
                point->SetTag("EnemySpawner");
                point->transform().SetPosition({10.0f * static_cast<float>(i), 0, 30});
            }
            return root;
        });
    }
};

}  // namespace test
