/*
 * Places a mission level's enemies by the shared counters in Constants. UpdateWavesStatus waits,
 * starts SpawnWave with the current wave number and then raises that number; SpawnWave either
 * launches the level-clear sequence, places an enemy or does nothing. Nothing here loops: Start
 * launches the first wave, and each later one needs another call of UpdateWavesStatus.
 */
#include "combat/SpawnManagerLevels.h"

#include <algorithm>

#include "device/AudioManager.h"
#include "device/SoundNames.h"
#include "platform/core/Random.h"
#include "profile/Constants.h"
#include "session/GameManager.h"

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;

namespace {

constexpr float kFirstWaveDelay = 2.0f;
constexpr float kWaveLead = 3.0f;
constexpr float kSecondPlacementDelay = 4.5f;

}  // namespace

int SpawnManagerLevels::QuotaOf(int level) {
    const int last = static_cast<int>(playerPerLevel.size());
    // Level 3 reads entry 2, a quota of 8. Level 30 is held to 24 and reads 20; level 0 is held to
    // 1 and reads 6.
    return playerPerLevel[static_cast<std::size_t>(std::clamp(level, 1, last) - 1)];
}

void SpawnManagerLevels::Awake() { Constants.totalEnemies = QuotaOf(Constants.selectedLevel); }

void SpawnManagerLevels::Start() {
    Instance = this;
    Constants.enemiesLeft = 0;
    Constants.enemiesKilled = 0;
    Constants.currentWaveTotalDeaths = -1;
    totalEnemieSpawners.clear();
    for (GameObject* spawner : GameObject::FindGameObjectsWithTag("EnemySpawner"))
        totalEnemieSpawners.emplace_back(spawner);
    // SpawnWave also depends on waveNumber and enemiesSpawned, which Start leaves as it finds
    // them.
    StartCoroutine(UpdateWavesStatus(kFirstWaveDelay), "UpdateWavesStatus");
}

Routine SpawnManagerLevels::UpdateWavesStatus(float waveDelay) {
    co_await WaitForSeconds(waveDelay);
    // The number is passed by value, so the increment that follows does not change the wave being
    // placed.
    StartCoroutine(SpawnWave(Constants.waveNumber), "SpawnWave");
    ++Constants.waveNumber;
}

Routine SpawnManagerLevels::SpawnWave(int waveNum) {
    const int quota = QuotaOf(Constants.selectedLevel);
    // The counters are read after this wait, so kills made during it count in the decision.
    co_await WaitForSeconds(kWaveLead);
    // At least the quota: tactical enemies count as kills too and may carry the count past it.
    if (Constants.enemiesKilled >= quota && !Constants.levelClear) {
        if (GameManager::Instance) StartCoroutine(GameManager::Instance->LevelClear(), "LevelClear");
        co_return;
    }
    if (Constants.levelClear || Constants.enemiesSpawned >= quota) co_return;
    PlaceEnemy();
    // Only wave 0 places a second enemy: the first comes 2 + 3 = 5 seconds after Start, the second
    // at 9.5.
    if (waveNum != 0) co_return;
    co_await WaitForSeconds(kSecondPlacementDelay);
    PlaceEnemy();
}

void SpawnManagerLevels::PlaceEnemy() {
    std::erase_if(totalEnemieSpawners, [](const engine::Ref<GameObject>& spawner) { return !spawner; });
    // Returning before the increment keeps enemiesSpawned to enemies really placed.
    if (totalEnemieSpawners.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(totalEnemieSpawners.size()));
    const engine::Transform& point = totalEnemieSpawners[static_cast<std::size_t>(pick)]->transform();
    engine::Object::Instantiate(ai, point.position(), point.rotation());
    ++Constants.enemiesSpawned;
    StartCoroutine(AI_Taunting(), "AI_Taunting");
}

Routine SpawnManagerLevels::AI_Taunting() {
    // The taunt is not tied to the enemy, so it plays even if that enemy has died meanwhile.
    co_await WaitForSeconds(engine::Random::Range(1.0f, 6.0f));
    const int taunt = engine::Random::Range(0, static_cast<int>(Sounds::Taunts.size()));
    if (AudioManager::Instance) AudioManager::Instance->Play(Sounds::Taunts[static_cast<std::size_t>(taunt)]);
}
