/*
 * Converts points between world and viewport space, and keeps a shared list of enabled cameras
 * from which the main one is picked. Both conversions scale by the view's half extents at depth 1,
 * so away from the camera plane one undoes the other. Rays are built from two viewport conversions
 * at different depths.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// Keeps a depth of zero from dividing by zero: points in the camera plane map far off screen.
constexpr float kMinimumDepth = 1e-6f;
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : enabled_) {
        if (!camera->IsDestroyed() && camera->CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { enabled_.push_back(this); }

void Camera::OnDisable() { std::erase(enabled_, this); }

Vector2 Camera::HalfExtentsAtUnitDepth() const {
    // At 60 degrees this is tan(30°), about 0.577; a 16:9 aspect makes the half width about 1.026.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Transform& view = transform();
    const Vector3 local = glm::inverse(view.rotation()) * (worldPoint - view.position());
    // Copying the sign keeps a point on its own side of the camera plane. Only the division uses
    // this depth; the returned z is the unclamped one.
    const float depth = std::abs(local.z) < kMinimumDepth ? std::copysign(kMinimumDepth, local.z) : local.z;
    const Vector2 half = HalfExtentsAtUnitDepth();
    const Vector2 ndc = Vector2(local.x, local.y) / (half * depth);
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const Vector2 half = HalfExtentsAtUnitDepth();
    const float depth = viewportPoint.z;
    const Vector3 local((viewportPoint.x * 2.0f - 1.0f) * half.x * depth,
                        (viewportPoint.y * 2.0f - 1.0f) * half.y * depth, depth);
    const Transform& view = transform();
    return view.position() + view.rotation() * local;
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    const Vector3 origin = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    // One unit deeper through the same viewport point, so the difference has a forward part of 1
    // and can always be normalized.
    const Vector3 throughFar = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane + 1.0f});
    return {origin, glm::normalize(throughFar - origin)};
}

}  // namespace engine
