#pragma once
// CombatCues: the HUD's cues of the fight (the damage arrows, the bullet-time frame, the kill
// feed and the minimap) are its object's children; they show while the HUD shows one of its
// layouts, normal or mounted gun, and hide with them under the pause, fail and clear screens
// and in cutscenes.

#include "platform/core/Component.h"

class HudMenuListener;

class CombatCues final : public engine::Component {
public:
    engine::Ref<HudMenuListener> hud;

    void LateUpdate() override;
};
