#pragma once
// MyWaveManager: the numbered waves of a survival run. Each wave is placed at once at the
// scene's "enemyspawner" points, one soldier larger than the last (3, 4, 5, ...). When the
// last member of the running wave dies the wave is over: a toast, the analytics event, the
// survive-wave challenge, 500 + 100 n into "TotalCash", a short fake loading pause (with an
// interstitial after every third wave) and, 12 seconds later, the next wave.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

class MyWaveManager final : public engine::Component {
public:
    static inline engine::Ref<MyWaveManager> Instance;

    static constexpr float kFirstWaveDelay = 5.0f;
    static constexpr float kNextWaveDelay = 12.0f;
    static constexpr int kWavesPerInterstitial = 3;

    engine::Ref<engine::GameObject> FakeLoading;
    std::vector<engine::Ref<engine::GameObject>> SpawnerNodes;
    engine::Template EnemyTemplate;
    int enemies = 3;       // members of the running wave still alive; before the first, its size
    int totalEnemies = 0;  // the size of the next wave
    int waveNumber = 0;    // the running wave, or the last one; the first is 1
    int count = 0;         // waves completed

    // What completing wave `wave` pays into "TotalCash".
    static int WavePay(int wave);

    void StartWave();
    // `enemy` has died: when it was the last living member of the running wave, the wave ends.
    // A death between waves, or of a soldier not placed by the running wave, ends nothing.
    void CheckEnemiesStatus(const engine::GameObject& enemy);
    void SurvivalWaveChallenge();
    engine::Routine WaveLoading();

    bool waveRunning() const { return !members_.empty(); }

    void Awake() override;
    void Start() override;

private:
    void EndWave();
    void Toast(std::string text);

    std::vector<engine::Ref<engine::GameObject>> members_;  // living members of the running wave
};
