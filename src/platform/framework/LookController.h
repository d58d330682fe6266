#pragma once
// LookController: turns the view from the input mapper's look axes. It sits on the camera's
// parent and turns it by `yaw` (about up) and `pitch` (about right, positive looks down);
// the movement controller walks along its yaw. Angles change by the look movement in pixels
// times `sensitivity` times kDegreesPerPixel; other components (aim assist) may move `yaw`.
// With `invertY` a look up turns the view down.

#include "platform/core/Component.h"

namespace engine {

class LookController final : public Component {
public:
    static inline Ref<LookController> Instance;
    static constexpr float kDegreesPerPixel = 0.1f;

    float baseSensitivity = 3.0f;
    float sensitivity = 3.0f;  // in use: the base, or scaled while aiming down sights
    float yaw = 0.0f;          // degrees
    float pitch = 0.0f;        // degrees
    float minimumPitch = -85.0f;
    float maximumPitch = 85.0f;
    bool invertY = false;
    bool autoAim = false;   // an aim-assist target is under the view
    bool dzAiming = false;  // dead-zone aiming: the weapon moves inside the view before it turns

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace engine
