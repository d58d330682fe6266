#include "platform/framework/LookController.h"

#include <glm/common.hpp>

#include "platform/core/Rotation.h"
#include "platform/core/Transform.h"
#include "platform/input/InputMapper.h"

namespace engine {

void LookController::Awake() { Instance = this; }

void LookController::Update() {
    const float degrees = sensitivity * kDegreesPerPixel;
    yaw = glm::mod(yaw + InputMapper::lookX() * degrees, 360.0f);
    const float lookY = invertY ? -InputMapper::lookY() : InputMapper::lookY();
    pitch = glm::clamp(pitch - lookY * degrees, minimumPitch, maximumPitch);
}

// After every update, so turns made by others this frame are in the view too.
void LookController::LateUpdate() { transform().SetLocalRotation(Rotation::Euler(pitch, yaw, 0.0f)); }

}  // namespace engine
