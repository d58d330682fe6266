#pragma once
// SurvivalWaveReadout: the survival HUD's wave number and the soldiers of that wave still alive,
// read from the scene's wave manager and rewritten when they change.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class SurvivalWaveReadout final : public engine::Component {
public:
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Text> soldiersText;

    void Update() override;

private:
    int shownWave_ = -1;
    int shownSoldiers_ = -1;
};
