#pragma once
// MountedGunScript: the trigger zone of a gun emplacement. The player walking in is faded out,
// put on the emplacement with the mounted gun in hand and the mounted-gun HUD, and a fresh wave
// of enemies comes. The zone switches itself off, so it serves once per scene load.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MountedGunScript final : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kStepSeconds = 0.5f;

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> mountedGun;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Mount();
    bool used_ = false;
};
