#pragma once
// AimAssist: while the aim-assist switch is on, one ray a frame along the main camera's view;
// a target on `layerMask` under it sets the look controller's auto-aim flag and turns the view
// a fixed `aimSpeed` degrees a frame toward the target's centre line (not scaled by time, so it
// also turns while the game is slowed or frozen, as long as frames run).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

class AimAssist final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Cam;  // the main camera's object, found before the first frame
    int layerMask = 0;                    // the layers of aim-assist targets
    float aimSpeed = 0.35f;               // degrees a frame
    // The last hit: the point and the centre of the struck object, both in the view's frame.
    engine::Vector3 target{0.0f};
    engine::Vector3 origin{0.0f};
    engine::Ref<engine::GameObject> col;  // the last struck object

    void Start() override;
    void Update() override;
    void AimTarget();
};
