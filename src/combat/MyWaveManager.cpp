/*
 * Drives survival mode as a loop that feeds itself through Invoke. Start schedules the first
 * StartWave, which fills members_; CheckEnemiesStatus strikes the dead from that list, and at the
 * last one EndWave pays out and schedules the next StartWave. The loading overlay runs beside the
 * loop as a coroutine of its own and does not hold the next wave back.
 */
#include "combat/MyWaveManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "monetisation/AnalyticsEvents.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Random.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/ChallengeLadder.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "screens/HudMenuListener.h"

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;

namespace {

constexpr float kLoadingLead = 2.0f;  // from the wave's end to the loading overlay
constexpr float kLoadingHalf = 1.5f;  // the overlay's time before and after the interstitial

}  // namespace

int MyWaveManager::WavePay(int wave) {
    // Worked out in 64 bits because wave * 100 could overflow an int before the cap applied. Wave
    // 3 pays 3 * 100 + 500 = 800.
    const std::int64_t pay = static_cast<std::int64_t>(wave) * 100 + 500;
    return static_cast<int>(std::min<std::int64_t>(pay, std::numeric_limits<int>::max()));
}

void MyWaveManager::Awake() {
    if (FakeLoading) FakeLoading->SetActive(false);
}

void MyWaveManager::Start() {
    Instance = this;
    Constants.selectedMode = ModeTable::kSurvivalMode;
    SpawnerNodes.clear();
    for (GameObject* node : GameObject::FindGameObjectsWithTag("enemyspawner")) SpawnerNodes.emplace_back(node);
    Invoke(
        "StartWave", [this] { StartWave(); }, kFirstWaveDelay);
    // The starting value of enemies becomes the first wave's size. StartWave takes its size from
    // totalEnemies alone, and the delay above leaves time to set it here.
    totalEnemies = enemies;
}

void MyWaveManager::StartWave() {
    ++waveNumber;
    Toast("Wave Number " + std::to_string(waveNumber));
    enemies = totalEnemies;
    // Points destroyed since Start are dropped, so the random pick below cannot land on an empty
    // reference.
    std::erase_if(SpawnerNodes, [](const engine::Ref<GameObject>& node) { return !node; });
    members_.clear();
    if (SpawnerNodes.empty()) {
        engine::Debug::LogError("MyWaveManager: no \"enemyspawner\" point to place wave {}", waveNumber);
        // With no members placed, no death can end this wave, so EndWave does not schedule
        // another.
        return;
    }
    // The max keeps a negative count from turning into a huge unsigned size.
    members_.reserve(static_cast<std::size_t>(std::max(enemies, 0)));
    const engine::Quaternion facing = transform().rotation();
    for (int placed = 0; placed < enemies; ++placed) {
        // Each draw is independent, so several soldiers may start at the same point.
        const int pick = engine::Random::Range(0, static_cast<int>(SpawnerNodes.size()));
        const engine::Vector3 point = SpawnerNodes[static_cast<std::size_t>(pick)]->transform().position();
        members_.emplace_back(engine::Object::Instantiate(EnemyTemplate, point, facing));
    }
}

void MyWaveManager::CheckEnemiesStatus(const GameObject& enemy) {
    // Matched by address. A death reported twice finds nothing the second time and cannot lower
    // the count again.
    const auto member = std::ranges::find_if(members_, [&](const auto& ref) { return ref.Get() == &enemy; });
    if (member == members_.end()) return;
    members_.erase(member);
    --enemies;
    if (enemies > 0) return;
    EndWave();
}

void MyWaveManager::EndWave() {
    members_.clear();
    // Grown before the next StartWave reads it, while waveNumber still names the finished wave for
    // the toast, the event and the pay.
    ++totalEnemies;
    Toast("Wave " + std::to_string(waveNumber) + " Ended");
    AnalyticsEvents::Log(AnalyticsEvents::SurvivalWave(waveNumber));
    {
        // The wave's challenge count and its pay are saved together.
        const engine::PreferenceBatch batch(engine::Prefs());
        SurvivalWaveChallenge();
        ProfileTotals::Add(Keys::TotalCash, WavePay(waveNumber));
    }
    // The overlay's waits add up to 2 + 1.5 + 1.5 = 5 seconds, well inside the 12 before the next
    // wave.
    StartCoroutine(WaveLoading(), "WaveLoading");
    Invoke(
        "StartWave", [this] { StartWave(); }, kNextWaveDelay);
}

void MyWaveManager::SurvivalWaveChallenge() { ChallengeLadder::surviveWave.Count(); }

Routine MyWaveManager::WaveLoading() {
    ++count;
    co_await WaitForSeconds(kLoadingLead);
    if (FakeLoading) FakeLoading->SetActive(true);
    co_await WaitForSeconds(kLoadingHalf);
    // count was raised on entry, so waves 1 and 2 leave remainders 1 and 2, and the third is the
    // first to request an ad.
    if (count % kWavesPerInterstitial == 0) {
        engine::Debug::Log("Survival: interstitial requested after wave {}", waveNumber);
        if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->ShowAThenB();
    }
    co_await WaitForSeconds(kLoadingHalf);
    if (FakeLoading) FakeLoading->SetActive(false);
}

void MyWaveManager::Toast(std::string text) {
    // Without a HUD the message is dropped and the wave carries on.
    if (HudMenuListener::Instance) StartCoroutine(HudMenuListener::Instance->ShowDialogue(std::move(text)), "Toast");
}
