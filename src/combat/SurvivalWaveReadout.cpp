#include "combat/SurvivalWaveReadout.h"

#include <algorithm>
#include <string>

#include "combat/MyWaveManager.h"

namespace {

void ShowWaveCount(const engine::Ref<engine::Text>& text, int count, int& shown) {
    if (count == shown) return;
    shown = count;
    if (text) text->text = std::to_string(count);
}

}  // namespace

// An enemy killed between waves takes the count below zero; no soldier is left then.
void SurvivalWaveReadout::Update() {
    const MyWaveManager* waves = MyWaveManager::Instance.Get();
    if (!waves) return;
    ShowWaveCount(waveText, waves->waveNumber, shownWave_);
    ShowWaveCount(soldiersText, std::max(waves->enemies, 0), shownSoldiers_);
}
