#pragma once
// SpawnManagerLevels: places a mission level's enemies in small waves at the level's spawn
// points, one replacement after every kill until the level's quota is placed, and launches the
// level-clear sequence three seconds after the kill that meets the quota. It keeps no list of
// enemies; it decides on the run's shared counters.

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "profile/ModeTable.h"

class SpawnManagerLevels final : public engine::Component {
public:
    static inline engine::Ref<SpawnManagerLevels> Instance;

    // Kills needed, level by level (entry i is level i + 1), for every mission mode.
    static constexpr std::array<int, ModeTable::kMostLevels> playerPerLevel{
        6, 6, 8, 8, 8, 10, 10, 10, 10, 12, 12, 12, 12, 13, 13, 14, 14, 14, 14, 16, 16, 18, 18, 20};

    engine::Template ai;  // the enemy cloned at each placement
    std::vector<engine::Ref<engine::GameObject>> totalEnemieSpawners;

    // The quota of `level`; a level outside the table needs the last entry's count.
    static int QuotaOf(int level);

    engine::Routine UpdateWavesStatus(float waveDelay);
    engine::Routine SpawnWave(int waveNum);
    engine::Routine AI_Taunting();

    void Awake() override;
    void Start() override;

private:
    void PlaceEnemy();
};

// Every level of every mode has a quota: levels the mode table gains beyond the list would read
// as zeros.
static_assert(std::ranges::none_of(SpawnManagerLevels::playerPerLevel, [](int quota) { return quota < 1; }),
              "every level of the mode table needs a quota");
