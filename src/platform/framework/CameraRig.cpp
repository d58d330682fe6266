/*
 * Places the camera in LateUpdate and eases its rotation to identity.
 */
#include "platform/framework/CameraRig.h"

#include <cmath>

#include "platform/core/Time.h"

namespace engine {

void CameraRig::LateUpdate() {
    const float back = thirdPersonActive ? zoomDistance + currentDistance : 0.0f;
    transform().SetLocalPosition(Vector3(0.0f, 0.0f, -back));
    // Exponential easing is independent of frame rate: 0.1 s at rate 6 removes about 45%.
    const float eased = 1.0f - std::exp(-kickRecoveryRate * Time::deltaTime());
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), kIdentityRotation, eased));
}

}  // namespace engine
