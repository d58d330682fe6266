#pragma once
// SurvivalScene: the builder of "Survival": the audio manager, the soldier roster, three hidden
// maps (ground, boundary walls, a cover layout of their own, the player's spawn point and the
// "enemyspawner" points), the player with its HUD, the survival session, the wave manager with
// its soldier template and the enemy death sequence, the gun on its stand (tagged "gun") and
// the overlay canvas with the session's loading panel and the wave manager's fake loading.

#include <array>
#include <string_view>

#include "content/WorldKit.h"
#include "platform/core/Color.h"

namespace engine {
class GameObject;
}

struct SurvivalMap {
    std::string_view name;  // "Environment1" to "Environment3"
    int layoutSeed;         // keys the map's cover and spawn layout
    Paint ground;
    Paint walls;
    Paint cover;
};

class SurvivalScene {
public:
    static constexpr std::string_view kSceneName = "Survival";
    static constexpr std::string_view kEnemySpawnerTag = "enemyspawner";
    static constexpr std::string_view kGunTag = "gun";

    static const std::array<SurvivalMap, 3>& Maps();
    // Builds the scene's objects in the scene being loaded.
    static void Build();

private:
    // The map's root (inactive) and its player spawn point.
    static engine::GameObject* BuildMap(const SurvivalMap& map, engine::GameObject*& playerSpawner);
    static engine::GameObject* BuildOverlay(engine::GameObject*& fakeLoading);
};
