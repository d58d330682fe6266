#pragma once
// Camera: a perspective view from its object's transform, looking along the object's forward
// (+Z) axis with +Y up. It converts between world space and viewport space, where (0, 0) is the
// bottom-left and (1, 1) the top-right of the view and z is the depth in world units along the
// view direction (negative for points behind the camera).

#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/Ray.h"

namespace engine {

class Camera final : public Component {
public:
    inline static const std::string kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float aspect = 16.0f / 9.0f;  // width / height
    int cullingMask = ~0;         // the layers it draws, a bit per layer

    // The scene's main camera: the first enabled camera on an active object tagged "MainCamera"
    // (in the order they became enabled), or null.
    static Camera* main();

    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    // `viewportPoint.z` is the depth of the world point along the view direction.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    // The ray from the near plane through the viewport point, pointing away from the camera.
    Ray ViewportPointToRay(Vector3 viewportPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at depth 1.
    Vector2 HalfExtentsAtUnitDepth() const;

    static inline std::vector<Camera*> enabled_;
};

}  // namespace engine
