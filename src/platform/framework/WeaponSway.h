#pragma once
// WeaponSway: the weapons trail the view a little as it turns and settle back. `pivot` is the
// child that carries the weapons; the dead-zone and sway-leading flags tell the reticle where
// the weapon points relative to the view.

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class WeaponSway final : public Component {
public:
    Ref<Transform> pivot;
    bool deadzoneZooming = false;  // the weapon moves inside the view while zoomed
    bool deadzoneLooking = false;  // the weapon moves inside the view while looking
    bool swayLeadingMode = false;  // the weapon leads the view instead of trailing it
    float swayAmount = 0.002f;     // metres per pixel of look movement
    float maximumSway = 0.05f;
    float settleSpeed = 6.0f;  // per second

    void LateUpdate() override;

private:
    Vector3 offset_{0.0f};
};

}  // namespace engine
