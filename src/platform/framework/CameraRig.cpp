#include "platform/framework/CameraRig.h"

namespace engine {

void CameraRig::LateUpdate() {
    const float back = thirdPersonActive ? zoomDistance + currentDistance : 0.0f;
    transform().set_localPosition(Vector3(0.0f, 0.0f, -back));
}

}  // namespace engine
