#pragma once
// CameraRig: the main camera's place behind the look pivot. In first person it sits on the
// pivot; in third person it backs off by the zoom distance plus the current distance. A kick
// given to the camera's own rotation (a hit, a recoil) eases back to the pivot's heading.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

class CameraRig final : public Component {
public:
    bool thirdPersonActive = false;
    float zoomDistance = 0.0f;      // the player's chosen distance in third person
    float currentDistance = 0.0f;   // the extra distance the rig keeps now
    Ref<GameObject> weaponObj;      // the weapons' object, "FPS Weapons"
    float kickRecoveryRate = 6.0f;  // per second of game time: the share of a kick left decays as e^(-rate t)

    void LateUpdate() override;
};

}  // namespace engine
